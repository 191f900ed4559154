/*
 * Checks the LookAndListen style, which plays the clips of one page after another and counts as a
 * single item. One test runs two pages to the end and replays the last, and the other feeds in a
 * faulty second page.
 */
#include "homework/choice/ChoiceRun.h"

namespace {

using namespace engine;
using namespace testing_support;
using testing::AllOf;

ValueMap pageOf(const std::string& picture, const ValueList& clips) { return {{"image", picture}, {"audio", clips}}; }

ValueMap lookAndListen(const ValueMap& secondPage) {
    const ValueList pages{pageOf("home.png", {"a.mp3", "b.mp3"}), secondPage};
    return {{"style", "LookAndListen"}, {"topic_id", "look"}, {"content", pages}};
}

TEST_F(ChoiceRun, LookAndListenTurnsItsPagesAndReplaysTheLastWithoutASecondStar) {
    open({lookAndListen(pageOf("cat.png", {"c.mp3"}))});
    const Vec2 place = child.waitFor("home.png").position();
    const double start = child.now();
    child.tapUntil("headset", [this] { return timesPlayed("c.mp3") == 1; });
    // The first page's two clips take a second each. The headset is tapped in every frame
    // meanwhile, and the list of clips below shows that none of those taps replayed anything.
    EXPECT_NEAR(child.now() - start, 0.1 + 2 + 0.8, 2 * kFrames);
    EXPECT_FALSE(child.sees("home.png"));
    EXPECT_NEAR(child.waitFor("cat.png").position().distanceTo(place), 0, 0.01);
    EXPECT_FALSE(isNextYellow());

    child.wait(kSettle);
    child.tap("headset");
    child.wait(0.5);
    EXPECT_FALSE(triesNext());
    child.wait(kSettle);
    EXPECT_TRUE(child.sees("headset_l1.png"));
    EXPECT_EQ(heard(), "music a.mp3, music b.mp3, music c.mp3, music c.mp3");
    EXPECT_THAT(finishRun(), AllOf(Stars(1), Records("look"), WrongCounts("0")));
}

class BadLaterPage : public ChoiceRun, public testing::WithParamInterface<ValueMap> {};

// In turn: no clips, a picture that cannot be loaded, no audio key and no image key.
INSTANTIATE_TEST_SUITE_P(LookAndListen, BadLaterPage,
                         testing::Values(pageOf("cat.png", {}), pageOf("gone.png", {"c.mp3"}),
                                         ValueMap{{"image", "cat.png"}}, ValueMap{{"audio", ValueList{"c.mp3"}}}));

TEST_P(BadLaterPage, FailsTheSetUpBeforeAnythingPlays) {
    open({lookAndListen(GetParam())});
    child.wait(1);
    expectErrorAndLeave("QJSC_LookAndListen.cpp", "init", "init() error!");
    // The first page is good, so silence shows that later pages are examined before it starts.
    EXPECT_EQ(heard(), "");
}

}  // namespace
