#pragma once

#include "shared/Screen.h"

namespace zorbi {

/// How a wrong tile says no: up to the right, down to the left and home again.
inline ActionPtr wiggle() {
    constexpr float kStepTime = 0.1F;
    constexpr Vec2 kStep{10, 10};
    return act::sequence(act::moveBy(kStepTime, kStep), act::moveBy(2 * kStepTime, kStep * -2),
                         act::moveBy(kStepTime, kStep));
}

}  // namespace zorbi
