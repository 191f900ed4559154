#pragma once

#include <string>

#include "shared/Screen.h"

namespace zorbi {

inline constexpr Color kLoadingInk{97, 97, 97};

/// One tile of a loading game. Its tag is its place on the board, 1 to 9.
class Tile final : public Sprite {
public:
    Tile();

    /// Empty while the tile is free.
    std::string text() const { return label_ ? label_->text() : ""; }
    bool isFree() const { return !label_; }
    bool isFound() const { return green_->isVisible(); }

    void hold(const std::string& text, float fontSize);
    void clear();
    void ripple();
    void markFound();

private:
    Ref<Sprite> border_;
    Ref<Sprite> green_;
    Ref<Sprite> circle_;
    Ref<Label> label_;
};

}  // namespace zorbi
