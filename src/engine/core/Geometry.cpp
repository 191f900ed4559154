/*
 * Does the less trivial plane geometry: vector length, inverting a transform, the bounds of a
 * mapped rectangle, and angle units.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float Vec2::length() const { return std::hypot(x, y); }

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9F;
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (determinant == 0) return {{}, {}, {kFarAway, kFarAway}};
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The result's origin is still zero here, so this call applies the inverted axes alone: scale
    // 2 with origin (10, 0) gives (5, 0), negated to (-5, 0).
    result.origin = -result(origin);
    return result;
}

Rect Transform::bounds(Rect rect) const {
    const Vec2 a = (*this)({rect.x, rect.y});
    const Vec2 b = (*this)({rect.right(), rect.y});
    const Vec2 c = (*this)({rect.x, rect.top()});
    const Vec2 d = (*this)({rect.right(), rect.top()});
    // Rotation or mirroring can make any corner the extreme one, so all four are compared.
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right - left, top - bottom};
}

float toRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
float toDegrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

}  // namespace engine
