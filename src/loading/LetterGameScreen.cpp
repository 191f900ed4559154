/*
 * Runs the letter game that two loading screens share: deal a word, check each tap against the
 * next letter, and deal again after a short pause. Subclasses supply the word and the sound of a
 * tile. They must call rest themselves once their own data is ready, because it calls their
 * nextWord.
 */
#include "loading/LetterGameScreen.h"

#include <algorithm>

namespace zorbi {
namespace {

constexpr float kLetterSize = 160;
constexpr float kPauseAfterWord = 0.5F;

}  // namespace

LetterGameScreen::LetterGameScreen(const Settings& settings) : LoadingScreen(settings) {
    for (int number = 1; number <= static_cast<int>(TileBoard::kTileCount); ++number) preloadGameSound(tone(number));
}

std::string LetterGameScreen::tone(int number) { return fmt::format("gamePublic/audio/tonality{}.mp3", number); }

void LetterGameScreen::rest() {
    expectedIndex_ = 0;
    wordTiles_ = board().deal(utf8::split(nextWord()), kLetterSize);
}

void LetterGameScreen::tileTapped(Tile& tile) {
    audio::playEffect(soundOf(tile));
    // A found tile can be the expected one after acceptEqualLetter. In RABBIT, tapping the first B
    // again swaps it into the second B's place, and it must not count twice.
    if (&tile != wordTiles_.at(expectedIndex_) || tile.isFound()) return;

    tile.markFound();
    if (++expectedIndex_ == wordTiles_.size()) {
        // The index now stands behind the last letter, so taps must stop until rest has dealt a
        // new word.
        board().stopTaps();
        after(kPauseAfterWord, [this] { rest(); });
    }
}

std::size_t LetterGameScreen::placeInWord(const Tile& tile) const {
    return std::ranges::find(wordTiles_, &tile) - wordTiles_.begin();
}

void LetterGameScreen::acceptEqualLetter(const Tile& tile) {
    Tile*& expected = wordTiles_.at(expectedIndex_);
    if (tile.text() == expected->text()) std::swap(expected, wordTiles_.at(placeInWord(tile)));
}

}  // namespace zorbi
