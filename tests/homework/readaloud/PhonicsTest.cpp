/*
 * Plays phonics items, in which tiles are tapped to fill the gaps of a word or sentence, and
 * checks the order of sounds, the places of the tiles and when taps are accepted. Tiles are closed
 * to taps during the opening, while a wrong one wiggles and while a filled gap is being dealt
 * with. Several tests therefore tap at such a moment on purpose and expect silence.
 */
#include <algorithm>
#include <cmath>

#include "ReadAloudRun.h"

namespace {

using namespace testing_support;
using namespace engine;

class Phonics : public ReadAloudRun {
protected:
    void openAndWait(const ValueMap& item) {
        open({item});
        child.wait(0.2);
    }
};

TEST_F(Phonics, TilesWaitForTheOpeningAndAWrongOneOnlyWiggles) {
    open({phonicsWord({{"beginaudio", "begin.mp3"}, {"isplay", true}})});
    EXPECT_NEAR(timeUntilPlayed(kModel), 1.1, kFewFrames);
    EXPECT_FALSE(tapPlays("og", "og.mp3"));
    child.wait(kModelLength);

    const Vec2 home = child.waitFor("og").position();
    // Each wrong tap plays its sound and then blocks even the right tile until the 0.4 s are over.
    // Four rounds in a row would also show a tile that creeps away from its place.
    for (int taps = 0; taps < 4; ++taps) {
        EXPECT_TRUE(tapPlays("og", "og.mp3"));
        EXPECT_FALSE(tapPlays("at", "/at.mp3"));
        child.wait(0.4);
    }
    EXPECT_NEAR(child.waitFor("og").x(), home.x, 0.01);
    reachMicrophone();
    read();
    // Wrong tiles are not counted as mistakes, even after four of them.
    EXPECT_THAT(finishRun(), WrongCounts("0"));
}

TEST_F(Phonics, TheRightTileCompletesTheWordOfLetterPicturesAndTheTilesAreGone) {
    host.everyClipLength = 0;
    openAndWait(phonicsWord({{"phonics_style", 1}}));
    EXPECT_TRUE(child.sees("redline2.png"));
    // Must be read before the right tile is tapped, because afterwards the wrong tile is gone and
    // cannot be found.
    const Vec2 wrongTile = middleOf(child.waitFor("og"));
    child.tap("at");
    EXPECT_NEAR(timeUntilPlayed(kModel), 0.5 + 0.1, kFewFrames);
    EXPECT_NEAR(timeUntilShown("microphone"), kModelLength, kFewFrames);

    EXPECT_FALSE(child.sees("redline2.png") || child.sees("at"));
    EXPECT_EQ(findAllShown("c.png").size(), 1U);
    const Node& last = child.waitFor("t.png");
    // The left edge of "t" is its x less half its width, and the picture of "a" has to end exactly
    // there, so the letters join without a gap.
    EXPECT_NEAR(child.waitFor("a.png").boundingBox().right(), last.x() - last.width() / 2, 0.01);
    child.tap(wrongTile + Vec2{0, 50});
    EXPECT_EQ(timesPlayed("og.mp3"), 0);
}

TEST_F(Phonics, ASentencesGapsFillFromLeftToRight) {
    openAndWait(phonicsSentence({{"showtext", "_y c__"},
                                 {"options", ValueList{letterTile("m"), letterTile("at")}},
                                 {"letterauido", ValueList{"letter.mp3"}}}));
    const Vec2 firstGap = child.waitFor("_").position();
    // Holds its own reference, so the tile can still be looked at after the page has moved it.
    const Ref<Node> first = &child.waitFor("spellwordboard1.png");
    // "at" belongs in the second gap, "__", so while the first is open it is not placed; "m" has
    // to come first.
    child.tap("at");
    child.wait(0.5);
    child.tap(*first);
    EXPECT_NEAR(timeUntilPlayed("letter.mp3"), 1.5, kFewFrames);
    EXPECT_NEAR(first->x(), firstGap.x, 0.01);
    EXPECT_NEAR(first->y(), firstGap.y, 0.01);
    // The letter's clip has only just begun, so even the tile that is now due has to wait.
    EXPECT_FALSE(tapPlays("at", "/at.mp3"));

    child.wait(1);
    child.tap("at");
    EXPECT_NEAR(timeUntilShown("my cat"), 1.5 + 0.5, kFewFrames);
    EXPECT_FALSE(child.sees("NOLACK") || child.sees("m"));
    EXPECT_THAT(music().back(), testing::EndsWith(kModel));
}

TEST_F(Phonics, ALongWrongWordLeavesTheRightOneFreeAndTakesNoTapOnceTheGapIsFilled) {
    const ValueMap options{{"right", ValueMap{{"text", "at"}, {"audio", "at.mp3"}}},
                           {"wrong", ValueMap{{"text", "ookie"}, {"audio", "ookie.mp3"}}}};
    openAndWait(phonicsSentence({{"phonics_style", "1"}, {"options", options}}));
    // The board's number follows the length of the text: 2 for "at" and 5 for "ookie".
    const Node& right = child.waitFor("spellwordboard2.png");
    const Node& wrong = child.waitFor("spellwordboard5.png");
    // Two tiles do not overlap if their centres are at least half of both widths apart; the 0.01
    // allows for rounding.
    EXPECT_GE(std::abs(right.x() - wrong.x()) + 0.01, (right.scaledSize().width + wrong.scaledSize().width) / 2);
    child.tap("at");
    child.wait(1.6);
    EXPECT_FALSE(tapPlays("spellwordboard5.png", "ookie.mp3"));
    child.waitFor("microphone");
}

TEST_F(Phonics, ManyTilesStayOnANarrowScreenSideBySide) {
    openDisplay(kTallPhone);
    openAndWait(phonicsSentence({{"showtext", "_ _ _ _ _ _"}, {"options", ValueList(6, letterTile("ball"))}}));
    auto tiles = findAllShown("spellwordboard4.png");
    ASSERT_EQ(tiles.size(), 6U);
    // The search does not promise an order from left to right, and the loop below compares each
    // tile with its left neighbour.
    std::ranges::sort(tiles, {}, [](const auto& tile) { return tile->x(); });
    // The right edge of the tiles seen so far. Starting at 0 makes the first comparison a check
    // against the left edge of the screen.
    float taken = 0;
    for (const auto& tile : tiles) {
        EXPECT_GE(tile->x() - tile->scaledSize().width / 2 + 0.01, taken);
        taken = tile->boundingBox().right();
    }
    EXPECT_LE(taken, visibleSize().width + 0.01);
}

}  // namespace
