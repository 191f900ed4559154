#pragma once

#include <functional>

#include "shared/Screen.h"

namespace zorbi {

/// The hand that leads the child through an example.
class HintHand final : public Sprite {
public:
    HintHand();

    /// Stands at that point at once, and taps there.
    void pointAt(Vec2 position);
    /// Moves to that point, and taps there.
    void glideTo(Vec2 position, float seconds, std::function<void()> arrived);
    void leave();

    /// In the scene's space. Both move with the tapping.
    Vec2 palm() const { return toWorld(centre()); }
    Vec2 fingertip() const { return toWorld({53, 120}); }

private:
    void handTouch();
    void handRecover();
};

}  // namespace zorbi
