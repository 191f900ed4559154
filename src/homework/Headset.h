#pragma once

#include "shared/Screen.h"

namespace zorbi {

/// The replay button of the listening pages: a blinking face on a round board, whose headphones pulse while it plays.
class Headset final : public Sprite {
public:
    /// `place` is in percent.
    static Ref<Headset> addTo(Node& page, Vec2 place);
    explicit Headset(SpriteFrame board);

    /// Starts the animation from its first frame.
    void play();
    void rest();

private:
    Ref<Sprite> headsetSprite_;
};

}  // namespace zorbi
