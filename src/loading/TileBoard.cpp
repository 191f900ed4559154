/*
 * Lays out nine tiles from the top row down and turns a touch into a call of the handler given at
 * construction. A deal clears the board, shuffles a copy of the tile list and fills the front of
 * that copy, so the list itself keeps its layout order. Touches stay off until a deal has put down
 * at least one text.
 */
#include "loading/TileBoard.h"

#include <algorithm>

namespace zorbi {

TileBoard::TileBoard(std::function<void(Tile&)> onTap) : onTap_(std::move(onTap)) {
    for (const float y : {50.0F, 31.0F, 12.0F}) {
        for (const float x : {19.0F, 50.0F, 81.0F}) {
            const int place = static_cast<int>(tiles_.size()) + 1;
            tiles_.push_back(add(make<Tile>(), {.at = percent(x, y), .scale = fitFactor(), .tag = place}));
        }
    }
    addTouchEvent();
}

void TileBoard::addTouchEvent() {
    const auto began = [this](const Touch& touch) {
        tap(touch.location);
        return true;
    };
    touchListener_ = listenToTouches({.began = began, .ended = [](const Touch&) { logDebug("--------end---------"); }});
    stopTaps();
}

void TileBoard::tap(Vec2 location) {
    const auto hit =
        std::ranges::find_if(tiles_, [&](const Tile* tile) { return tile->boundingBox().contains(location); });
    if (hit == tiles_.end()) return;
    (*hit)->ripple();
    // A free tile is handed on as well.
    onTap_(**hit);
}

std::vector<Tile*> TileBoard::deal(const std::vector<std::string>& texts, float fontSize) {
    clear();
    std::vector<Tile*> dealt(tiles_.begin(), tiles_.end());
    shuffleList(dealt);
    // Four texts use four tiles; texts after the ninth are dropped.
    dealt.resize(std::min(texts.size(), kTileCount));
    for (std::size_t i = 0; i < dealt.size(); ++i) dealt[i]->hold(texts[i], fontSize);
    touchListener_->setEnabled(!dealt.empty());
    return dealt;
}

void TileBoard::clear() {
    for (Tile* tile : tiles_) tile->clear();
}

Rect TileBoard::upperRow() const {
    Rect row = tiles_[0]->boundingBox();
    row.width = tiles_[2]->boundingBox().right() - row.x;
    return row;
}

}  // namespace zorbi
