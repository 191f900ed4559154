/*
 * Tests what surrounds the homework pages: the star and its jar, the next and close buttons, the
 * score board and the overlay that asks before leaving. Each test opens a list of listening items,
 * acts on the current page or taps like a child, and then looks at the screen, the host's calls or
 * the result of the finished run.
 */
#include "homework/SpeechPassRule.h"
#include "interface/QJInterface.h"
#include "support/HomeworkRun.h"

namespace testing_support {
namespace {

using namespace zorbi;

class HomeworkFrame : public HomeworkRun {
protected:
    // Clips this long do not end during a test, so a page is not heard out by itself and next
    // turns yellow only when a test causes it.
    HomeworkFrame() { host.everyClipLength = 1000; }

    void showScore(float score) { scene().child<ScoreDisplay>("RunningScene")->showScroe(score); }
};

TEST_F(HomeworkFrame, AStarFliesIntoTheJarWhichSparklesUntilNext) {
    open({listening("a"), listening("b")});
    EXPECT_EQ(page().getStarDisappearTimem(), 0);
    // The second argument decides whether next turns yellow; the test below passes false and it
    // does not.
    page().showStar({300, 400}, true);
    EXPECT_TRUE(isNextYellow());
    EXPECT_EQ(page().getStarDisappearTimem(), 0.5F);

    const Node& star = child.waitFor("star");
    // The star rests at first and then flies: it has not moved after 0.25 and has reached the jar
    // by 1.4. It is hidden afterwards, not removed, so the reference stays usable.
    child.wait(0.25);
    EXPECT_EQ(star.position(), (Vec2{300, 400}));
    child.wait(1.15);
    EXPECT_LT(star.position().distanceTo(child.waitFor("starJar").position()), 0.1);
    child.waitFor("xingxing_3.png", 0.5);
    EXPECT_FALSE(star.isVisible());

    pressNext();
    EXPECT_FALSE(isNextYellow());
    EXPECT_EQ(child.waitFor("star_jar.png", 0.1).opacity(), 255);
}

TEST_F(HomeworkFrame, NextCancelsTheFlightButKeepsTheStar) {
    open({listening("a"), listening("b")});
    page().showStar({300, 400}, false);
    EXPECT_FALSE(isNextYellow());
    child.tap("next");
    EXPECT_FALSE(child.sees("star"));
    // Longer than the whole flight, so a star that was merely delayed would be noticed.
    child.wait(3);
    EXPECT_EQ(starsFlown(), 0);
    EXPECT_THAT(finishRun(), Stars(1));
}

TEST_F(HomeworkFrame, NothingLeavesAPageThatForbidsItOrIsRecording) {
    open({listening("a"), listening("b")});
    // Keeps the first page alive, so it can still be asked whether it was left.
    const Ref<QJ_HWBaseLayer> first(&page());
    const auto tryEveryWayOut = [&] {
        child.tap("next");
        child.tap("close");
        child.back();
        EXPECT_FALSE(first->hasBeenLeft() || child.sees("closeTX") || host.isBack());
    };
    first->canNextQuestion(false);
    first->showStar({}, true);
    tryEveryWayOut();
    first->canNextQuestion(true);
    session.recordingBusy = true;
    tryEveryWayOut();

    // Left through a direct call, the page does not bring its star into the result, unlike after
    // the tap on next in the test above.
    first->nextBoardChange();
    EXPECT_THAT(finishRun(), Stars(0));
}

TEST_F(HomeworkFrame, NextIsFourHundredPointsWide) {
    openDisplay(kTallPhone);
    open({listening("a")});
    const Vec2 middle = percent(50, 3.8F);
    // Half of 400 is 200, so 205 to the right misses and 195 to the left hits.
    child.tap(middle + Vec2{205, 0});
    EXPECT_FALSE(child.sees(resultScreen));
    child.tap(middle - Vec2{195, 0});
    EXPECT_TRUE(child.sees(resultScreen));
}

TEST_F(HomeworkFrame, TheScoreBoardAgreesWithThePassRule) {
    struct Case {
        int failedTries;
        float score;
        const char* text;
        bool passes;
    };
    open({listening("a"), listening("b")});
    // The pass mark falls with the failed tries: 65, then 55, then 45. The board cuts the fraction
    // off, so 64.9 reads "64" and a failed score cannot look like a pass. It shows the score
    // itself, without the deduction.
    for (const Case& c : {Case{0, 64.9F, "64", false}, Case{0, 65, "65", true}, Case{1, 54, "54", false},
                          Case{1, 55, "55", true}, Case{2, 44, "44", false}, Case{2, 45, "45", true}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SpeechPassRule::passes(c.score, c.failedTries), c.passes);
        page().setJudgeDeduction(SpeechPassRule::deduction(c.failedTries));
        showScore(c.score);
        const auto& label = dynamic_cast<Label&>(child.waitFor("score"));
        EXPECT_EQ(label.text(), c.text);
        EXPECT_EQ(label.style().color, (c.passes ? Color{118, 208, 2} : Color{255, 120, 0}));
        EXPECT_EQ(child.sees("+1"), c.passes);
        EXPECT_NEAR(child.waitUntil([this] { return !child.sees("scoreBoard"); }), 0.94, 0.03);
    }

    pressNext();
    // The last case left the deduction for two failed tries, with which 60 would pass. On the new
    // item the mark is 65 again.
    showScore(60);
    EXPECT_FALSE(child.sees("+1")) << "the next item starts without a deduction";
}

TEST_F(HomeworkFrame, TheCloseOverlayCoversThePageUntilATapBesideItsBoard) {
    open({listening("a")});
    child.tap("close");
    // A tap on the board itself keeps the overlay. The next one, aimed at the button underneath,
    // closes the overlay and does not reach the button.
    child.tap("closeTX");
    EXPECT_TRUE(child.sees("closeTX"));
    child.tap("next");
    EXPECT_FALSE(child.sees("closeTX") || child.sees(resultScreen) || host.isBack());

    child.tap("close");
    child.tap("继续退出");
    EXPECT_TRUE(host.isBack());
}

TEST_F(HomeworkFrame, ARunThatEndsUnderTheCloseOverlayTakesItAway) {
    open({listening("a")});
    child.tap("close");
    // With a single item this ends the run, although the overlay is still open.
    page().nextQuestionStyle();
    EXPECT_TRUE(child.sees(resultScreen));
    EXPECT_FALSE(child.sees("closeTX"));
}

}  // namespace
}  // namespace testing_support
