/*
 * Plays whole homework lists through the running scene and checks what comes out at the end:
 * stars, coins, records and wrong counts in the upload, or the error box for a list that cannot be
 * used. A test opens a list, acts on the current page by calling it or by tapping as the child,
 * and moves on with the next button. finishRun() ends the list and returns the uploaded JSON that
 * the matchers read. page() means the page shown now, so a test that needs the page it has left
 * holds a Ref or Weak to it.
 */
#include "app/PersonalApi.h"
#include "homework/QJSC_HomeWorkScene.h"
#include "interface/QJInterface.h"
#include "support/HomeworkRun.h"

namespace testing_support {
namespace {

using namespace zorbi;
using testing::AllOf;

class HomeworkSequence : public HomeworkRun {
protected:
    /// Clips last so long that no page finishes by itself.
    HomeworkSequence() { host.everyClipLength = 1000; }

    // Writes the root map as it is to the place the list is read from, so a test can leave out or
    // spoil root keys; the file must be written before openList().
    void openRoot(const ValueMap& root) {
        writePropertyList(PersonalApi::getGamePath("HomeWorkList.plist"), root);
        openList();
    }
    Node& homeworkLayer() { return *scene().child("RunningScene"); }
    float barWidth() { return homeworkLayer().child("progress")->width(); }
    // Reports one question per entry, so {1, 0, 3} must come back as the wrong counts "1,0,3", and
    // an empty list as "". The star comes before finishedQuestion().
    void answer(const std::vector<int>& wrongTries) {
        for (const int tries : wrongTries) page().addWrongTries(tries);
        page().showStar(percent(50, 50), true);
        page().finishedQuestion();
    }
};

TEST_F(HomeworkSequence, UploadsOneRecordForEachFinishedIdAndNoneForASkippedQuestion) {
    open({listening("a"), listening("skipped"), listening("a"), listening("b")});
    // Whole seconds are recorded: the waits of 3.5 s here and 1.2 s on the last page come out as
    // consume times 3 and 1.
    child.wait(3.5);
    answer({1, 0, 3});
    // The page has already finished, so these nine tries must not turn up in the counts.
    page().addWrongTries(9);
    page().finishedQuestion();
    pressNext();
    child.wait(0.2);
    pressNext();
    // This is the second item with the id "a". It earns a star, but its 2 wrong tries make no
    // second record, which is why three stars go with two records.
    answer({2});
    pressNext();
    child.wait(1.2);
    answer({});

    const std::string json = finishRun();
    EXPECT_THAT(json, AllOf(Stars(3), Coins(3), Records("a", "b"), WrongCounts("1,0,3", "")));
    EXPECT_EQ(starsPossible(), 4);
    const Upload upload = Upload::parse(json);
    EXPECT_EQ(upload.paperId, kPaperId);
    EXPECT_EQ(upload.records.at(0).consumeTime, 3);
    EXPECT_EQ(upload.records.at(1).consumeTime, 1);
}

TEST_F(HomeworkSequence, AFrameOfAnyLengthLeavesThePagesGoingOn) {
    host.everyClipLength = 1;
    for (const double seconds : kOddFrameLengths) {
        SCOPED_TRACE(testing::Message() << "a frame of " << seconds << " s");
        open({listening("a"), listening("b")});
        // The odd frames fall on a fresh page, on one that has run for half a second, and on the
        // move to the next page; none may skip a page or leave it stuck.
        Director::get().step(seconds);
        child.wait(0.5);
        Director::get().step(seconds);
        child.waitUntil([this] { return isNextYellow(); });
        pressNext();
        Director::get().step(seconds);
        child.waitUntil([this] { return isNextYellow(); });
        EXPECT_THAT(finishRun(), AllOf(Stars(2), Records("a", "b")));
    }
}

TEST_F(HomeworkSequence, ProgressCountsQuestionsOnlyAndNeverOverflows) {
    // Only this clip is short, so the lead page ends by itself while the questions stay.
    host.clipLengths["cat.mp3"] = 1;
    open({listening("a"), leadPage(), listening("b"), listening("c")});
    // The lead page is left out of the total: three questions make steps of 746 / 3, about 248.7,
    // and the second question shows about 497.3.
    EXPECT_FLOAT_EQ(barWidth(), 746.0F / 3);
    pressNext();
    waitForNextItem();
    EXPECT_FLOAT_EQ(barWidth(), 746.0F * 2 / 3);
    finishRun();
    EXPECT_EQ(barWidth(), 746);
}

TEST_F(HomeworkSequence, AListWithoutQuestionsGoesStraightToAWorkingResultScreen) {
    open({});
    // With no questions there is nothing to divide by, and the bar is simply full.
    EXPECT_EQ(barWidth(), 746);
    child.tap("resultClose");
    EXPECT_THAT(host.upload(), AllOf(Stars(0), Records()));
    EXPECT_TRUE(host.isBack());
}

TEST_F(HomeworkSequence, EndAndTopicIdMayBeMissing) {
    ValueMap item = listening("");
    // A missing id is recorded as an empty one, so the answer still gets its record.
    item.erase("topic_id");
    openRoot({{"paperId", "p"}, {"data", ValueList{item}}});
    answer({0});
    EXPECT_THAT(finishRun(), Records(""));
}

TEST_F(HomeworkSequence, APageThatHasBeenLeftDoesAndReportsNothing) {
    open({listening("a"), listening("b"), listening("c")});
    // The Ref keeps the page alive after the scene drops it; the calls below need a living object.
    const Ref<QJ_HWBaseLayer> old(&page());
    bool fired = false;
    const auto fire = [&fired] { fired = true; };
    const auto part = old->add(Node::create());
    part->after(0.2F, fire);
    part->startTimer("tick", 0.2F, fire);
    // The slot holds the page as well, and leaving must empty it.
    recordingSlot(RecordID::ReadSentence) = old.get();

    child.tap("next");
    old->after(0.1F, fire);
    old->canNextQuestion(true);
    old->showStar({}, true);
    old->allStarCountAdding(5);
    old->finishedQuestion();
    old->nextQuestionStyle();
    EXPECT_EQ(recordingSlot(RecordID::ReadSentence).get(), nullptr);
    // Outlasts the timers of 0.2 s set before leaving and the one of 0.1 s set after it, so a
    // surviving timer would have fired by now.
    child.wait(0.6);

    EXPECT_FALSE(fired);
    EXPECT_EQ(old->parent(), nullptr);
    answer({1});
    EXPECT_THAT(finishRun(), AllOf(Stars(1), Records("b"), WrongCounts("1")));
    // One possible star for each of the three items; the 5 added through the old page do not
    // count.
    EXPECT_EQ(starsPossible(), 3);
}

TEST_F(HomeworkSequence, TheSlideRefusesEverythingAndTheNewPageCannotCancelIt) {
    open({listening("a"), listening("b")});
    child.tap("next");
    child.wait(0.25);
    // A quarter of a second in, the new page is still on its way; after 0.3 s more it rests at the
    // origin.
    EXPECT_NEAR(page().x(), 540, 1);
    // Stopping the page's own actions must not stop the slide, or the page would stay off its
    // place.
    page().stopActions();
    page().showStar({}, true);
    child.back();
    child.tap("close");
    EXPECT_FALSE(host.isBack());
    EXPECT_FALSE(child.sees("closeTX"));

    child.wait(0.3);
    EXPECT_EQ(page().position(), Vec2{});
    EXPECT_THAT(finishRun(), Stars(0));
}

TEST_F(HomeworkSequence, RebuildingAnItemKeepsItsPlaceAndRestartsItsClock) {
    open({listening("a"), listening("b")});
    child.wait(5);
    // A Weak does not keep the page alive, so it shows that the rebuild really frees the old one.
    const Weak<QJ_HWBaseLayer> first(&page());
    page().rememberSelectedHead(2);
    page().backToSelectRoleLayer();
    child.wait(1.5);

    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(page().getSelectedHead(), 2);
    // Half of 746: the rebuilt item is still the first of two and is not counted again.
    EXPECT_FLOAT_EQ(barWidth(), 373);
    answer({0});
    // The time is 1, from the 1.5 s since the rebuild, and not 6, which the 5 s before it would
    // add up to.
    EXPECT_THAT(Upload::parse(finishRun()).records, testing::ElementsAre(QuestionRecord{"a", 1, "0"}));
}

TEST_F(HomeworkSequence, OnlyASongBringsGravity) {
    open({listening("a")});
    EXPECT_EQ(scene().gravity(), std::nullopt);
    open({listening("a"), {{"style", "Song"}}});
    EXPECT_EQ(scene().gravity(), (Vec2{0, -1000}));
}

TEST_F(HomeworkSequence, LeavingUnloadsTheLessonsSounds) {
    openRoot({{"paperId", "p"}, {"data", ValueList{listening("a")}}, {"audioname", ValueList{"cat.mp3"}}});
    child.back();
    EXPECT_THAT(sounds, testing::Contains(AllOf(testing::Field(&Sound::kind, audio::Event::Kind::UnloadEffect),
                                                testing::Field(&Sound::name, "res/kind2/pets/cat.mp3"))));
}

TEST_F(HomeworkSequence, AnUnknownStyleLeavesWithTheErrorBox) {
    open({listening("a"), {{"style", "Juggling"}}});
    // The first item runs normally; the unknown style is noticed when its turn comes.
    pressNext();
    expectErrorAndLeave("QJSC_HomeWorkScene.cpp", "getCurLayer", "style-Juggling not found!");
}

// A root that cannot be played, with the function and message that the error box has to name.
struct BadList {
    ValueMap root;
    const char* function;
    const char* message;
};

class UnusableList : public HomeworkSequence, public testing::WithParamInterface<BadList> {};

TEST_P(UnusableList, EndsInTheErrorBox) {
    openRoot(GetParam().root);
    expectErrorAndLeave("QJSC_HomeWorkScene.cpp", GetParam().function, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Homework, UnusableList,
    testing::ValuesIn(std::vector<BadList>{
        {{}, "createScene", "key-data not found!"},
        {{{"paperId", "p"}, {"data", "text"}}, "createScene", "key-data not found!"},
        {{{"paperId", "p"}, {"data", ValueList{ValueMap{}}}}, "createScene", "key-style not found!"},
        {{{"paperId", "p"}, {"data", ValueList{7}}}, "createScene", "key-style not found!"},
        {{{"data", ValueList{}}}, "init", "key-data|paperId not found!"},
    }));

}  // namespace
}  // namespace testing_support
