/*
 * Runs items as worked examples, in which a hand shows the child where to tap. Each one first gets
 * a tap in the wrong place, which must leave it open, and is then solved by following the hand
 * until a result appears. The last test checks that an item not marked as an example leaves its
 * example audio unplayed.
 */
#include "support/PaperStage.h"

namespace zorbi {
namespace {

using namespace testing;
using namespace testing_support;

using Examples = PaperStage;

TEST_F(Examples, OnlyTapsUnderTheHandCountAndTheExampleIsGradedRight) {
    const std::vector<std::tuple<std::string, ValueMap, std::string>> examples = {
        {"LookWordFill-1", {}, "bath"},
        {"LookWordSelectWord-1", {}, "A cat"},
        {"ListenSelectPicture-2", {}, "cat.png"},
        {"ListenLookFill-1", {}, "frog"},
        {"SpellWord-1", {}, "t"},
        {"QJ_1802LHTintage-1", {}, "blue.png"},
        {"QJ_1802LHTintage-1", {{"wrongColor", "null"}}, "cat_outline.png"},
        {"PicDuologue-1", {}, "otherSpeaker"},
    };
    host.usualTake = kNoVoice;
    // Copied, not referenced, because the example's keys are added to the changes.
    for (auto [id, changes, astray] : examples) {
        SCOPED_TRACE(id);
        changes.insert({{"isExample", true}, {"exampleAudio", "your_turn.mp3"}});
        open({entry(id, changes)});
        EXPECT_TRUE(child.sees("Example"));
        EXPECT_FALSE(child.sees("replay"));
        tap(astray);
        tap("check");
        EXPECT_TRUE(takesTouches());

        // Taps the hand again wherever it has moved, so items with one step and with several need
        // no separate handling.
        child.waitUntil([this] {
            if (const Node* hand = findShown("hand.png")) child.tap(hand->toWorld({53, 110}));
            return !paper().results().empty();
        });
        EXPECT_TRUE(verdict());
        // The speaking item names its example audio inside its content.
        if (id == "PicDuologue-1") continue;
        // The example audio comes last, and the host takes over 1.1 seconds after the verdict.
        EXPECT_THAT(music().back(), EndsWith("your_turn.mp3"));
        EXPECT_NEAR(child.waitUntil([this] { return host.isBack(); }), 1.1, 0.02);
    }
}

TEST_F(Examples, AnOrdinaryItemPlaysNoExampleAudio) {
    open({entry("ListenLookFill-1", {{"exampleAudio", "your_turn.mp3"}})});
    answer({"bird"});
    waitForHost();
    EXPECT_EQ(timesPlayed("your_turn.mp3"), 0);
}

}  // namespace
}  // namespace zorbi
