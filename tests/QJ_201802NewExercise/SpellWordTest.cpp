/*
 * Spells a word with gaps by tapping letter tiles and checks the verdict, the marks and where the
 * tiles end up. A tapped tile goes to the first free gap, a tap on a placed tile sends it home,
 * and the check answers only to a word without gaps left. Some taps come while tiles are still
 * flying, so the order of taps and waits is part of what is tested.
 */
#include "support/PaperStage.h"

namespace zorbi {
namespace {

using namespace testing;
using namespace testing_support;

/// The word is r _ bb _ _.
class SpellWord : public PaperStage {
protected:
    void openKind(int kind) { open({entry("SpellWord-1", {{"kind", kind}})}); }
    static std::size_t filledGaps() { return findAllShown("circle_full").size(); }
    bool checkBarIsYellow() {
        // The bar gets 0.55 s to take its new colour before it is read.
        child.wait(0.55);
        return child.waitFor("checkBar").color() == paper::kYellow;
    }
};

TEST_F(SpellWord, ATileGoesBackWhenTappedAndTheCheckWaitsForAFullWord) {
    openKind(2);
    // This gives ribbat. With i and a sent home, t keeps the last gap, so a and then i complete
    // rabbit.
    for (const char* letter : {"i", "a", "t"}) tap(letter);
    EXPECT_TRUE(checkBarIsYellow());
    tap("i");
    tap("a");
    EXPECT_FALSE(checkBarIsYellow());
    tap("check");
    EXPECT_TRUE(takesTouches());

    answer({"a", "i"});
    EXPECT_TRUE(verdict());
    EXPECT_EQ(timesPlayed("rabbit.mp3"), 2);
    EXPECT_EQ(timesPlayed("h1_right.mp3"), 1);
}

TEST_F(SpellWord, AWrongWordIsCrossedAtOnceAndStaysCentredWithItsCross) {
    openKind(2);
    answer({"t", "i", "a"});
    EXPECT_THAT(paper().results(), ElementsAre(Field(&TopicResult::result, false)));
    // The left margin equals the right one, so word and cross are centred together in the 1080
    // wide column.
    EXPECT_NEAR(child.waitFor("r").worldBox().x + child.waitFor("icon_cuo.png").worldBox().right(), 1080, 0.1);
    EXPECT_TRUE(isMarked("circle_full#3", "t"));
}

TEST_F(SpellWord, ALongWordShrinksWithItsTickToStayWithinTheColumn) {
    const std::string stem = "supercalifragilisticexpialidociou";
    open({entry("SpellWord-1", {{"kind", 2},
                                {"text", stem + "s"},
                                {"content", ValueList{ValueMap{{"lack", false}, {"word", stem}},
                                                      ValueMap{{"lack", true}, {"word", "s"}}}}})});
    answer({"s"});
    EXPECT_TRUE(verdict());
    const Rect word = child.waitFor(stem).worldBox();
    const Rect tick = child.waitFor("icon_dui.png").worldBox();
    // Word and tick together take 972 of 1080, from 54 to 1026.
    EXPECT_NEAR(tick.right() - word.x, 0.9 * 1080, 0.5);
    EXPECT_NEAR(word.x + tick.right(), 1080, 0.5);
    EXPECT_TRUE(isMarked("circle_full", "s"));
}

TEST_F(SpellWord, ResetSendsTheTilesHomeOneAfterAnother) {
    openKind(3);
    const Node& tile = child.waitFor("0");
    const Vec2 home = tile.position();
    tap("replay");
    EXPECT_TRUE(takesTouches());

    for (const char* name : {"0", "1", "2"}) tap(name);
    EXPECT_TRUE(checkBarIsYellow());
    EXPECT_EQ(child.waitFor("hint").opacity(), 0);
    tap("replay");
    // The gaps are empty at once, while the tiles need 1.2 s to get home.
    EXPECT_EQ(filledGaps(), 0U);
    EXPECT_NEAR(waitForTurn(), 1.2, 0.04);
    EXPECT_EQ(tile.position(), home);
    EXPECT_EQ(child.waitFor("hint").opacity(), 255);
    EXPECT_FALSE(checkBarIsYellow());
}

TEST_F(SpellWord, TapsWhileATileFliesNeitherSpoilTheWordNorLockTheItem) {
    openKind(1);
    tap("a");
    tap("i");
    // The tile is still on its way; taken as a tap on a placed tile, this would free the gap again
    // and leave only one filled.
    child.tap("i");
    EXPECT_EQ(filledGaps(), 2U);
    child.tap("replay");
    child.wait(2);

    tap("a");
    tap("i");
    child.tap("t");
    child.tap("check");  // Two tiles are still in the air.
    EXPECT_TRUE(verdict());
    EXPECT_TRUE(isMarked("circle_full", "t"));
}

TEST_F(SpellWord, TheSpareTileStaysWhenNoGapIsLeft) {
    openKind(1);
    for (const char* name : {"0", "1", "2"}) tap(name);
    child.wait(1);
    const Vec2 home = child.waitFor("3").position();
    tap("3");
    child.wait(1);
    EXPECT_EQ(child.waitFor("3").position(), home);
    EXPECT_TRUE(takesTouches());
}

}  // namespace
}  // namespace zorbi
