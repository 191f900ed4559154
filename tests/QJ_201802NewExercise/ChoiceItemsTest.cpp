/*
 * Plays the items in which the child picks one option and then taps check. The table kChoices
 * describes each kind of item with its expected times and pictures, and the first two tests run
 * through it with a right and a wrong answer. The others look at replays, at sounds and at the
 * layout on several screen shapes. Times are measured on the child's clock, which moves on as the
 * helpers wait, so the order of taps, waits and readings matters.
 */
#include "QJ_201802NewExercise/Options.h"
#include "support/PaperStage.h"

namespace zorbi {
namespace {

using namespace testing;
using namespace testing_support;

using ChoiceItems = PaperStage;

// One item with its changes and what to expect of it. opensAfter is the seconds until the child's
// turn, rightTakes those from the check to the verdict on a right answer, and chosenLook the
// picture that marks an option as chosen.
struct Choice {
    std::string id;
    ValueMap changes;
    std::string right;
    std::string wrong;
    double opensAfter;
    double rightTakes;
    std::string chosenLook;
};

// Some items come twice, to cover another form. Without isAuto and isRight the same item opens
// after 1.7 seconds instead of 2.9 and ends after 0.5 instead of 1.5. With rightOptions -1 and
// text 0 the options are the pictures of a cross and a tick, and the cross is right.
const std::vector<Choice> kChoices = {
    {"LookWordFill-1", {}, "ball", "bath", 1.7, 1.5, "but2.png"},
    {"LookWordSelectWord-1", {}, "right", "wrong", 2.9, 1.5, "selectwordboardyellow.png"},
    {"LookWordSelectWord-1",
     {{"isAuto", false}, {"isRight", false}},
     "right",
     "wrong",
     1.7,
     0.5,
     "selectwordboardyellow.png"},
    {"ListenSelectPicture-2", {}, "dog.png", "cat.png", 2.7, 1.5, "imgFrame2.png"},
    {"ListenLookFill-1", {}, "bird", "frog", 2.7, 0.4, "but2.png"},
    {"ListenLookFill-1", {{"rightOptions", -1}, {"text", 0}}, "cuo.png", "dui.png", 2.7, 0.4, "but2.png"},
};

TEST_F(ChoiceItems, TheLastChoiceCountsAndARightOneGetsItsSoundsAndTick) {
    for (const Choice& item : kChoices) {
        SCOPED_TRACE(item.id);
        open({entry(item.id, item.changes)});
        EXPECT_NEAR(waitForTurn(), item.opensAfter, 0.04);
        tap("check");  // Nothing is chosen yet.
        EXPECT_EQ(child.waitFor("checkBar").color(), (Color{226, 226, 226}));

        tap(item.wrong);
        tap(item.right);
        EXPECT_TRUE(isMarked(item.right, item.chosenLook));
        EXPECT_FALSE(isMarked(item.wrong, item.chosenLook));
        tap("check");
        // Read before the verdict is awaited, since that wait is the time being measured.
        const double checked = child.now();
        EXPECT_EQ(child.waitFor("checkBar").color(), paper::kYellow);
        EXPECT_TRUE(verdict());
        EXPECT_NEAR(child.now() - checked, item.rightTakes, 0.02);
        EXPECT_TRUE(isMarked(item.right, "icon_dui.png"));
        EXPECT_FALSE(child.sees("icon_cuo.png"));
        EXPECT_EQ(timesPlayed("h1_right.mp3"), 1);
    }
}

TEST_F(ChoiceItems, AWrongChoiceIsCrossedInSilenceAndCannotBeChanged) {
    openDisplay(kTallPhone);
    for (const Choice& item : kChoices) {
        SCOPED_TRACE(item.id);
        open({entry(item.id, item.changes)});
        answer({item.wrong});
        // Drops what was heard up to the answer, so that the list shows only what a wrong verdict
        // and the two late taps add.
        sounds.clear();
        child.tap(item.right);
        child.tap("check");
        EXPECT_FALSE(verdict());
        EXPECT_TRUE(isMarked(item.wrong, "icon_cuo.png"));
        EXPECT_TRUE(isMarked(item.right, "icon_dui.png"));
        EXPECT_THAT(sounds, IsEmpty());
    }
}

TEST_F(ChoiceItems, TheOpeningCanBeReplayedOnce) {
    open({entry("ListenLookFill-1")});
    child.tap("replay");  // Not before the opening has been heard.
    tap("replay");
    // Two plays in all: the opening and the one replay, after which the button is gone.
    EXPECT_NEAR(waitForTurn(), 1.4, 0.04);
    EXPECT_EQ(timesPlayed("this_is_a_bird.mp3"), 2);
    EXPECT_FALSE(child.sees("replay"));

    open({entry("ListenLookFill-1", {{"retry", false}})});
    EXPECT_FALSE(child.sees("replay"));
}

// The replay is still under way when the check is tapped. If its end opened the item again, the
// taps on the wrong picture and on check would bring a cross or a second result; instead there is
// one right result and the paper stands at item 2.
TEST_F(ChoiceItems, AReplayThatEndsAfterTheCheckDoesNotReopenTheItem) {
    open({entry("ListenSelectPicture-2"), entry("LookWordFill-1")});
    tap("dog.png");
    child.tap("replay");
    tap("check");  // The choice's own pause ends first.
    child.wait(1.2);
    child.tap("cat.png");
    child.wait(0.45);
    child.tap("check");
    EXPECT_FALSE(child.sees("icon_cuo.png"));
    child.wait(5);
    EXPECT_THAT(paper().results(), ElementsAre(Field(&TopicResult::result, true)));
    EXPECT_EQ(paper().currentNumber(), 2);
}

TEST_F(ChoiceItems, TheQuestionSpeaksAsAnEffectWhenItIsTapped) {
    open({entry("LookWordSelectWord-1", {{"isAuto", false}})});
    tap("Which pet can swim?");
    EXPECT_THAT(effects(), ElementsAre(EndsWith("downLoadpets/which_swims.mp3")));
    // The item takes no input while the question sounds, and the turn comes back after 1.2
    // seconds.
    EXPECT_NEAR(waitForTurn(), 1.2, 0.02);
}

TEST_F(ChoiceItems, ASentenceFitsItsBoardAndTheBoardATallScreen) {
    const std::string sentence = "The small orange goldfish does swim all day.";
    openDisplay(kTallPhone);
    open({entry("LookWordSelectWord-1", {{"text", ValueList{"A fish", sentence}}})});
    const Node& board = child.waitFor("wrong");
    EXPECT_GT(board.worldBox().x, 0);
    // The last child must start inside the board's left edge, so a sentence that is too wide fails
    // here.
    EXPECT_GT(board.children().back()->worldBox().x, board.worldBox().x);
}

TEST_F(ChoiceItems, TheOptionsStandApartBetweenTheBarsOnEveryScreen) {
    for (const Size frame : {Size{1080, 1920}, kTallPhone, kTablet}) {
        openDisplay(frame);
        const Size screen = visibleSize();
        const Rect betweenBars{0, paper::kBarHeight, screen.width, screen.height - 2 * paper::kBarHeight};
        for (const char* id : {"LookWordFill-1", "LookWordSelectWord-1", "ListenSelectPicture-2", "ListenLookFill-1"}) {
            SCOPED_TRACE(fmt::format("{} on {}x{}", id, frame.width, frame.height));
            open({entry(id)});
            std::vector<Rect> boxes;
            page().forEachInSubtree([&boxes](Node& node) {
                // Finds the options by their type at whatever depth a page puts them, so one test
                // serves all four layouts.
                if (dynamic_cast<Option*>(&node)) boxes.push_back(node.worldBox());
            });
            // Without this a page that shows no options would pass, as the loops below would have
            // nothing to compare.
            ASSERT_GE(boxes.size(), 2U);
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const Rect box = boxes[i];
                // Two opposite corners are enough for an upright rectangle.
                EXPECT_TRUE(betweenBars.contains({box.x, box.y}) && betweenBars.contains({box.right(), box.top()}));
                for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(box.intersects(boxes[j])) << i << " and " << j;
            }
        }
    }
}

// The track's picture is added only when the text is taller than its view: one word fits, nine
// lines do not.
TEST_F(ChoiceItems, OnlyALongPassageScrolls) {
    open({entry("LookWordFill-1", {{"sectiontext", "Max."}})});
    EXPECT_FALSE(child.sees("progress3.png"));
    open({entry("LookWordFill-1", {{"sectiontext", "A\n B\n C\n D\n E\n F\n G\n H\n I"}})});
    EXPECT_TRUE(child.sees("progress3.png"));
}

}  // namespace
}  // namespace zorbi
