#include "engine/widgets/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Canvas.h"

namespace engine {
namespace {

/// Bounds a brush's memory. No screen is large enough to show the rim of a thicker line.
constexpr float kLargestRadius = 1024;

/// A white disc whose rim fades over one pixel. Its side is odd, so that one column runs through its middle.
Image softDisc(float radius) {
    const int middle = static_cast<int>(std::ceil(radius)) + 1;
    Image disc(2 * middle + 1, 2 * middle + 1);
    auto pixel = disc.pixels().begin();
    for (int y = -middle; y <= middle; ++y) {
        for (int x = -middle; x <= middle; ++x) {
            const double cover = std::clamp(radius + 0.5 - std::hypot(x, y), 0.0, 1.0);
            *pixel++ = kWhite.withAlpha(static_cast<std::uint8_t>(std::lround(255 * cover)));
        }
    }
    disc.premultiply();
    return disc;
}

}  // namespace

Texture& DrawNode::brushOf(float radius) {
    Ref<Texture>& brush = brushes_[radius];
    if (!brush) brush = make<Texture>(softDisc(radius));
    return *brush;
}

void DrawNode::draw(Canvas& canvas, const Pose& pose) {
    for (const Segment& segment : segments_) {
        if (!(segment.radius > 0)) continue;
        Texture& brush = brushOf(std::min(segment.radius, kLargestRadius));
        const float side = brush.size().width;
        const float half = side / 2;
        const float length = segment.from.distanceTo(segment.to);
        const Vec2 along = length > 0 ? (segment.to - segment.from) / length : Vec2{1, 0};
        const Transform place = pose.transform * Transform{along, {-along.y, along.x}, segment.from};
        const Color color = segment.color * pose.tint;

        // The disc's halves and its stretched middle do not overlap, so a translucent segment has an even colour.
        canvas.picture(place, {-half, -half, half, side}, brush, {0, 0, half, side}, color);
        canvas.picture(place, {0, -half, length, side}, brush, {half - 0.5F, 0, 1, side}, color);
        canvas.picture(place, {length, -half, half, side}, brush, {half, 0, half, side}, color);
    }
}

}  // namespace engine
