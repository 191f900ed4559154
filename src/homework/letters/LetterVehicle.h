#pragma once

#include <span>

#include "shared/Screen.h"

namespace zorbi {

/// The plane or car that the child drags along a stroke.
class LetterVehicle : public Sprite {
public:
    using Sprite::Sprite;

    /// Stands at `point`, facing the way that the points `ahead` set out.
    void setPlaneOrCar(Vec2 point, std::span<const Vec2> ahead);
    /// Shrinks away, and after `pause` grows back at the first of the points `ahead`.
    ActionPtr hop(float shrinkTime, float pause, std::span<const Vec2> ahead);

    /// The pulse that asks for a finger.
    void planeOrCarBreathe();
    void planeOrCarStopBreathe();
};

}  // namespace zorbi
