/*
 * Shows part of a picture by building the outline of that part and having the canvas fill it as a
 * fan. `setPercentage` keeps the value between 0 and 100, so the outline functions can count on a
 * fraction from 0 to 1.
 */
#include "engine/widgets/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/Caches.h"
#include "engine/render/Canvas.h"

namespace engine {
namespace {

/// Where a clock's hand meets the edge of a picture of that size, which counts as a square.
Vec2 edgeAt(float degrees, Size size) {
    // Sine for x and cosine for y put 0 degrees at the top and turn clockwise: 90 degrees gives
    // (1, 0).
    const Vec2 hand{std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
    // Dividing by the larger part pushes the hand out to a square from -1 to 1: at 45 degrees,
    // (0.71, 0.71) becomes (1, 1), the top right corner.
    const Vec2 edge = hand / std::max(std::abs(hand.x), std::abs(hand.y));
    return {(edge.x + 1) * size.width / 2, (edge.y + 1) * size.height / 2};
}

std::vector<Vec2> sector(Size size, float fraction) {
    const float sweep = 360 * fraction;
    std::vector<Vec2> points{size.centre(), edgeAt(0, size)};
    for (const float corner : {45.0F, 135.0F, 225.0F, 315.0F}) {
        // A half sweep of 180 degrees passes the corners at 45 and 135. A corner exactly at the
        // sweep is left to the last point, so it is not added twice.
        if (corner < sweep) points.push_back(edgeAt(corner, size));
    }
    points.push_back(edgeAt(sweep, size));
    return points;
}

std::vector<Vec2> bar(Size size, float fraction) {
    const float end = size.width * fraction;
    return {{0, 0}, {end, 0}, {end, size.height}, {0, size.height}};
}

}  // namespace

Ref<ProgressTimer> ProgressTimer::create(const std::string& file, Shape shape) {
    return make<ProgressTimer>(frames::ofFile(file), shape);
}

ProgressTimer::ProgressTimer(SpriteFrame frame, Shape shape) : frame_(std::move(frame)), shape_(shape) {
    setAnchor(anchor::centre);
    setSize(frame_.area.size());
}

void ProgressTimer::setPercentage(float percentage) {
    // Written so that the result of 0 / 0 counts as 0.
    percentage_ = percentage > 0 ? std::min(percentage, 100.0F) : 0;
}

void ProgressTimer::draw(Canvas& canvas, const Pose& pose) {
    if (percentage_ == 0) return;
    const auto outline = shape_ == Shape::Bar ? bar : sector;
    canvas.pictureFan(pose.transform, outline(frame_.area.size(), percentage_ / 100), frame_, pose.tint);
}

}  // namespace engine
