#pragma once

// The origin is at the lower left, y points up, and angles are clockwise in degrees.

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const;
    float distanceTo(Vec2 other) const { return (other - *this).length(); }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    /// The edges belong to the rectangle.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool intersects(Rect o) const { return o.x <= right() && x <= o.right() && o.y <= top() && y <= o.top(); }
    constexpr bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to xAxis × x + yAxis × y + origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 operator()(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
    /// `inner` first, then this one.
    constexpr Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                (*this)(inner.origin)};
    }
    /// A transform that flattens the plane has no inverse; the result then maps every point far out of reach.
    Transform inverse() const;
    /// The smallest upright rectangle around the mapped one.
    Rect bounds(Rect rect) const;
};

float toRadians(float degrees);
float toDegrees(float radians);

namespace anchor {
inline constexpr Vec2 centre{0.5F, 0.5F};
inline constexpr Vec2 left{0, 0.5F};
inline constexpr Vec2 right{1, 0.5F};
inline constexpr Vec2 top{0.5F, 1};
inline constexpr Vec2 bottom{0.5F, 0};
inline constexpr Vec2 bottomLeft{0, 0};
inline constexpr Vec2 bottomRight{1, 0};
inline constexpr Vec2 topLeft{0, 1};
inline constexpr Vec2 topRight{1, 1};
}  // namespace anchor

}  // namespace engine
