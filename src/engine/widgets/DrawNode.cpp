#include "engine/widgets/DrawNode.h"

#include <array>
#include <cmath>

#include "engine/render/Canvas.h"

namespace engine {
namespace {

constexpr std::size_t kPointsPerEnd = 13;
using HalfCircle = std::array<Vec2, kPointsPerEnd>;

/// From the top over the right to the bottom.
HalfCircle makeHalfCircle() {
    HalfCircle points;
    for (std::size_t i = 0; i < kPointsPerEnd; ++i) {
        const float angle = toRadians(180.0F * static_cast<float>(i) / (kPointsPerEnd - 1));
        points[i] = {std::sin(angle), std::cos(angle)};
    }
    return points;
}

/// One convex outline, so that a translucent segment does not overlap itself.
std::array<Vec2, 2 * kPointsPerEnd> outlineOf(const DrawNode::Segment& segment) {
    static const HalfCircle halfCircle = makeHalfCircle();
    const float length = segment.from.distanceTo(segment.to);
    const Vec2 along = (length > 0 ? (segment.to - segment.from) / length : Vec2{1, 0}) * segment.radius;
    const Transform turn{along, {-along.y, along.x}};

    std::array<Vec2, 2 * kPointsPerEnd> outline;
    for (std::size_t i = 0; i < kPointsPerEnd; ++i) {
        const Vec2 offset = turn(halfCircle[i]);
        outline[i] = segment.to + offset;
        outline[kPointsPerEnd + i] = segment.from - offset;
    }
    return outline;
}

}  // namespace

void DrawNode::draw(Canvas& canvas, const Pose& pose) {
    for (const Segment& segment : segments_) {
        canvas.fillFan(pose.transform, outlineOf(segment), segment.color * pose.tint);
    }
}

}  // namespace engine
