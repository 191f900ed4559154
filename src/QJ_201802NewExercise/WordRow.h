#pragma once

#include <string>
#include <vector>

#include "QJ_201802NewExercise/LetterTile.h"

namespace zorbi {

/// A piece of a word to spell. One that lacks is a single letter.
struct WordPart {
    std::string word;
    bool lack = false;
};

/// The place of a missing letter. It knows its tile from the moment that the tile sets off.
class Gap final : public Sprite {
public:
    /// `hint` is shown faintly while the gap is empty.
    explicit Gap(const std::string& hint);

    LetterTile* tile() const { return tile_; }
    void fill(LetterTile& tile);
    /// The hint comes back after `wait`, within `fadeTime`.
    void vacate(float wait, float fadeTime);

private:
    Ref<Label> hint_;
    LetterTile* tile_ = nullptr;
};

/// A word with gaps, centred in the page's column.
class WordRow final : public Node {
public:
    WordRow(const std::vector<WordPart>& parts, bool showsHints);

    const std::vector<Ref<Gap>>& gaps() const { return gaps_; }
    /// The first gap that holds this tile, or for null the first empty one. Null when there is none.
    Gap* gapOf(const LetterTile* tile) const;
    bool isComplete() const { return gapOf(nullptr) == nullptr; }
    /// Puts a tick or a cross after the completed word, and centres both.
    void showRorW(Sprite& mark);

private:
    void append(const Ref<Node>& element);
    void centreInColumn();

    std::vector<Ref<Gap>> gaps_;
    float spacing_;
    float rowWidth_ = 0;  ///< Unscaled.
};

}  // namespace zorbi
