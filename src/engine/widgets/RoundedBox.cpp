/*
 * Draws a box from a generated white disc: its quarters become the corners, and its middle lines
 * are stretched over the rest. Discs are made on first use, one for each whole radius, and all
 * boxes share them for the rest of the run. The colour comes from the node's tint, so one disc
 * serves every colour.
 */
#include "engine/widgets/RoundedBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/render/Canvas.h"

namespace engine {
namespace {

// Limits a disc to 256 pixels a side; larger corners are enlarged from it.
constexpr float kLargestDiscRadius = 128;

/// A white disc with a smooth edge.
Texture& disc(int radius) {
    // Never destroyed, because nodes may outlive any static object.
    static auto& discs = *new std::map<int, Ref<Texture>>;
    Ref<Texture>& texture = discs[radius];
    if (texture) return *texture;

    Image image(2 * radius, 2 * radius);
    auto pixel = image.pixels().begin();
    for (int y = -radius; y < radius; ++y) {
        for (int x = -radius; x < radius; ++x) {
            // Measured from the pixel's centre, this falls from 1 to 0 across one pixel around the
            // edge. With radius 2, the pixel at (1, 1) is 2.12 away and gets 0.38, a level of 96.
            const double inside = radius + 0.5 - std::hypot(x + 0.5, y + 0.5);
            const auto level = static_cast<std::uint8_t>(255 * std::clamp(inside, 0.0, 1.0));
            *pixel++ = {level, level, level, level};
        }
    }
    texture = make<Texture>(std::move(image));
    return *texture;
}

}  // namespace

RoundedBox::RoundedBox(Size size, float radius, Color color) : radius_(radius) {
    setAnchor(anchor::centre);
    Node::setSize(size);
    setColor(color);
    setOpacity(color.a);
}

void RoundedBox::draw(Canvas& canvas, const Pose& pose) {
    // An infinite radius is welcome and gives fully round ends: a box of 20 by 100 gets 10.
    const float radius = std::min({radius_, width() / 2, height() / 2});
    if (!(radius > 0)) return;
    // The disc fits the radius after scaling, rounded up so that few different ones are made: 10
    // at a scale of 1.25 needs 13.
    const float half = std::ceil(std::min(kLargestDiscRadius, std::max(2.0F, radius * pose.transform.xAxis.length())));
    Texture& texture = disc(static_cast<int>(half));

    // The disc's quarters are the corners, and its middle lines stretch between them.
    const std::array xs = {0.0F, radius, width() - radius, width()};
    const std::array ys = {0.0F, radius, height() - radius, height()};
    // The two middle cuts coincide, so the middle pieces take a strip of no width and repeat the
    // disc's centre line.
    const std::array cuts = {0.0F, half, half, 2 * half};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect target{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // Rows count upwards in the box but downwards in the picture, so the cuts are read
            // backwards: row 0 takes the disc's lower half.
            const Rect source{cuts[column], cuts[2 - row], cuts[column + 1] - cuts[column],
                              cuts[3 - row] - cuts[2 - row]};
            canvas.picture(pose.transform, target, texture, source, pose.tint);
        }
    }
}

}  // namespace engine
