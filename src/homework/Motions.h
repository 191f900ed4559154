#pragma once

#include "shared/Screen.h"

namespace zorbi {

// Movements that several families of pages have in common.

/// Waits, and then moves a screen's width to the left: how one part of an item gives way to the next.
inline ActionPtr slideLeft(float pause, float seconds) {
    return act::sequence(act::delay(pause), act::moveBy(seconds, {-visibleSize().width, 0}));
}

/// How a wrong tile says no: up to the right, down to the left and home again.
inline ActionPtr wiggle() {
    constexpr float kStepTime = 0.1F;
    constexpr Vec2 kStep{10, 10};
    return act::sequence(act::moveBy(kStepTime, kStep), act::moveBy(2 * kStepTime, kStep * -2),
                         act::moveBy(kStepTime, kStep));
}

/// A right tile flies to this far above its place, and bounces into it from there.
inline constexpr Vec2 kDropHeight{0, 120};
inline ActionPtr dropTile(float seconds) { return act::easeBackOut(act::moveBy(seconds, -kDropHeight)); }

}  // namespace zorbi
