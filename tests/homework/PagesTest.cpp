/*
 * Runs lead pages and listening pages through the real scene. A lead page hides the frame, plays
 * its clip and moves on without counting as a question. A listening page plays the lines of each
 * part in order, lights the head of the speaker, and gives its star when the last part ends. The
 * listening fixture builds the page data from small helpers and measures progress by waiting for
 * clips to be played.
 */
#include "support/HomeworkRun.h"

namespace testing_support {
namespace {

using namespace zorbi;
using testing::AllOf;
using LeadPage = HomeworkRun;

TEST_F(LeadPage, HidesTheFrameAndGoesOnByItselfWithoutAStarOrARecord) {
    host.everyClipLength = 2;
    open({leadPage(), listening("a"), leadPage()});
    const Node& topBoard = *scene().child("RunningScene")->child("spriteTop");
    EXPECT_EQ(topBoard.opacity(), 0);
    EXPECT_FALSE(child.sees("close") || child.sees("next"));
    // This tap must neither cut the lead page short nor make a sound; the time and the effects
    // below would show it.
    child.tap(percent(50, 3.8F));

    // Held so that the page can still be asked after the scene has moved on.
    const Ref<QJ_HWBaseLayer> lead(&page());
    // The clip's 2 s and a further 0.1 s.
    EXPECT_NEAR(child.waitUntil([&] { return lead->hasBeenLeft(); }), 2.1, 0.03);
    EXPECT_THAT(effects(), testing::ElementsAre("res/kind2/pets/cat.mp3"));
    child.wait(0.7);
    EXPECT_EQ(topBoard.opacity(), 255);
    EXPECT_TRUE(child.sees("close"));

    pressNext();
    EXPECT_EQ(scene().child("RunningScene")->child("starJar")->opacity(), 0);
    child.waitFor(resultScreen);
    EXPECT_THAT(host.upload(), AllOf(Stars(0), Records()));
    // Only the listening item counts; the two lead pages add no possible star.
    EXPECT_EQ(starsPossible(), 1);
}

TEST_F(LeadPage, HidesATopBarThatWasStillFadingIn) {
    host.everyClipLength = 2;
    open({leadPage(), listening("a"), leadPage()});
    // Leaves the question while the top bar is coming back after the first lead page. If that fade
    // went on, it would bring the bar up over the second one.
    child.tap("next");
    // Ends well within the 2.1 s that the lead page stays, so the bar is checked on that page.
    child.wait(1);
    EXPECT_EQ(scene().child("RunningScene")->child("spriteTop")->opacity(), 0);
}

// Each of these Chinese characters takes three bytes in UTF-8. Titles of 3, 6 and 12 bytes get
// word1, word2 and word4; 9 bytes and the 4 bytes of "Pets" get word5, so four letters are not
// treated like four characters.
TEST_F(LeadPage, TheTitlesLengthInBytesPicksItsBoard) {
    for (const auto& [title, board] : {std::pair{"听", "word1.png"},
                                       {"听力", "word2.png"},
                                       {"听一听", "word5.png"},
                                       {"动物朋友", "word4.png"},
                                       {"Pets", "word5.png"}}) {
        open({leadPage(title)});
        EXPECT_TRUE(child.sees(std::string(board) + " > " + title)) << title;
    }
}

TEST_F(LeadPage, AMissingKeyEndsTheRun) {
    ValueMap item = leadPage();
    item.erase("audio");
    open({item});
    expectErrorAndLeave("QJSC_LeadLayer.cpp", "init", "initView() error!");
}

class ListeningPage : public HomeworkRun {
protected:
    ListeningPage() { host.everyClipLength = 1; }

    // The speaker is a Value because the data may hold the number as text or as an integer. It
    // counts the heads of the part from 1.
    static Value line(const Value& speaker, const char* clip) {
        return ValueMap{{"headtag", speaker}, {"headaudio", clip}};
    }
    static Value part(const char* picture, const std::vector<std::string>& names, const ValueList& lines) {
        ValueList heads;
        for (const std::string& name : names) heads.emplace_back(ValueMap{{"image", name + ".png"}, {"name", name}});
        return ValueMap{{"contentimage", picture}, {"head", heads}, {"order", lines}};
    }
    static ValueMap dialogue(const ValueList& parts) {
        return {{"style", "Listening"}, {"topic_id", "q"}, {"content", parts}};
    }
    void openTwoParts() {
        open({dialogue({part("park.png", {"amy", "ben"}, {line("2", "dog.mp3"), line(1, "ball.mp3")}),
                        part("home.png", {"lily"}, {line("1", "cat.mp3")})})});
    }
    // Returns the seconds waited from the call, not from the start of the page. The count must
    // match exactly, so ask before the clip has played more often than that.
    double untilPlayed(const char* clip, int times = 1) {
        return child.waitUntil([&] { return timesPlayed(clip) == times; });
    }
    // The light has no link to a head that a test could read, so sharing its position counts as
    // lighting it.
    bool isLit(const char* head) { return child.waitFor("speakingLight").position() == child.waitFor(head).position(); }
};

TEST_F(ListeningPage, PlaysLineByLineAndPartByPartAndLightsTheSpeaker) {
    openTwoParts();
    // Clips last 1 s. The next line follows 0.4 s after a clip, the next part 1.6 s after, and the
    // closing sound 0.3 s after the last clip.
    EXPECT_NEAR(untilPlayed("dog.mp3"), 0.2, 0.04);
    // Speaker "2" is the second head, ben; the integer 1 below picks amy.
    EXPECT_TRUE(isLit("ben.png"));
    EXPECT_NEAR(untilPlayed("ball.mp3"), 1.4, 0.04);
    EXPECT_TRUE(isLit("amy.png"));
    EXPECT_NEAR(untilPlayed("cat.mp3"), 2.6, 0.06);
    EXPECT_TRUE(isLit("lily.png"));
    EXPECT_FALSE(child.sees("park.png"));
    EXPECT_NEAR(middleOf(child.waitFor("home.png")).x, 540, 0.01);
    EXPECT_NEAR(untilPlayed("right.mp3"), 1.3, 0.04);
    EXPECT_THAT(finishRun(), AllOf(Stars(1), Records("q"), WrongCounts("0")));
}

TEST_F(ListeningPage, OnlyATapOnThePictureAfterTheEndReplaysAndEarnsNoSecondStar) {
    openTwoParts();
    untilPlayed("ball.mp3");
    // Still playing, so this tap does nothing; the later tap on a head does nothing either, and
    // dog.mp3 stays at one play.
    child.tap("park.png");
    untilPlayed("right.mp3");
    child.tap("lily.png");
    EXPECT_EQ(timesPlayed("dog.mp3"), 1);

    // The replay starts at once from the first part, which is why the picture of the second part
    // disappears.
    child.tap("home.png");
    EXPECT_EQ(timesPlayed("dog.mp3"), 2);
    EXPECT_FALSE(child.sees("home.png"));
    untilPlayed("cat.mp3", 2);
    // Gives the replay time to reach its end, where a second star would be given.
    child.wait(3);
    EXPECT_THAT(finishRun(), AllOf(Stars(1), WrongCounts("0")));
}

TEST_F(ListeningPage, PlaysOnWithoutTheLightOrPicturesThatItDoesNotHave) {
    // With a single head, speakers 0 and 2 are both out of range. The second part names a valid
    // speaker but has seven heads, none of which is shown, so there is nothing to light.
    open({dialogue({part("lost.png", {"stranger"}, {line("0", "dog.mp3"), line("2", "cat.mp3")}),
                    part("park.png", std::vector<std::string>(7, "amy"), {line("1", "pig.mp3")})})});
    EXPECT_TRUE(child.sees("defaultHead.png"));
    for (const char* clip : {"dog.mp3", "cat.mp3", "pig.mp3"}) {
        untilPlayed(clip);
        EXPECT_FALSE(child.sees("speakingLight") || child.sees("amy.png")) << clip;
    }
    untilPlayed("right.mp3");
}

TEST_F(ListeningPage, BadDataInAnyPartFailsAtSetUp) {
    const Value good = part("park.png", {"amy"}, {line("1", "dog.mp3")});
    // No parts at all, a part without lines, a line without a speaker, and a part without heads.
    // The bad part comes second, so the error in init proves that all parts are checked before the
    // first one plays.
    const std::vector<ValueList> contents = {
        {},
        {good, part("park.png", {"amy"}, {})},
        {good, part("park.png", {"amy"}, {ValueMap{{"headaudio", "dog.mp3"}}})},
        {good, ValueMap{{"contentimage", "park.png"}, {"order", ValueList{line("1", "dog.mp3")}}}},
    };
    for (const ValueList& content : contents) {
        // Clears what the previous case left, or its error could pass for this one's.
        host.calls.clear();
        messageBox::dismiss();
        open({dialogue(content)});
        expectErrorAndLeave("QJSC_ListeningLayer.cpp", "init", "init() error!");
    }
}

}  // namespace
}  // namespace testing_support
