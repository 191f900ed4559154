#pragma once

#include <functional>
#include <string>
#include <vector>

#include "loading/Tile.h"

namespace zorbi {

/// The three by three tiles that every loading game is played on. It takes taps from a deal until `stopTaps`.
class TileBoard final : public Layer {
public:
    static constexpr std::size_t kTileCount = 9;

    /// A tapped tile ripples before it is handed to `onTap`.
    explicit TileBoard(std::function<void(Tile&)> onTap);

    /// Puts each text, nine at most, on a random free tile. Returns those tiles in the order of the texts.
    std::vector<Tile*> deal(const std::vector<std::string>& texts, float fontSize);
    void clear();
    void stopTaps() { touchListener_->setEnabled(false); }

    /// The box around the upper row.
    Rect upperRow() const;

private:
    void addTouchEvent();
    void tap(Vec2 location);

    std::function<void(Tile&)> onTap_;
    std::vector<Ref<Tile>> tiles_;
    Ref<TouchListener> touchListener_;
};

}  // namespace zorbi
