#pragma once

#include <string>
#include <vector>

#include "loading/LoadingScreen.h"

namespace zorbi {

/// A loading screen whose game is to tap the scattered letters of a word in order, one word after another.
class LetterGameScreen : public LoadingScreen {
protected:
    explicit LetterGameScreen(const Settings& settings);

    /// Starts a new game.
    void rest();
    virtual std::string nextWord() = 0;
    virtual std::string soundOf(const Tile& tile) const = 0;
    void tileTapped(Tile& tile) override;

    /// The sound of a tone, 1 to 9.
    static std::string tone(int number);
    /// Where in the word the letter of a tile stands.
    std::size_t placeInWord(const Tile& tile) const;
    /// Lets a tile that shows the expected letter change places with the tile that is expected.
    void acceptEqualLetter(const Tile& tile);

private:
    std::vector<Tile*> wordTiles_;
    /// Always inside the word while the board takes taps.
    std::size_t expectedIndex_ = 0;
};

}  // namespace zorbi
