/*
 * Draws a picture as three by three pieces: the corners keep their size, the edges stretch one way
 * and the centre both ways. The cuts are worked out on each draw from the frame, the stretching
 * middle and the node's current size, so a size set later needs no further call. The factories
 * differ in how they treat a picture that cannot be loaded: a null result, an exception, or a node
 * that draws nothing.
 */
#include "engine/widgets/NinePatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/render/Caches.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/Sprite.h"

namespace engine {
namespace {

/// Where the three strips along one axis begin and end.
using Cuts = std::array<float, 4>;

/// The middle third stands in for a middle that has no pixel inside the picture.
Cuts cutPicture(float length, float middleStart, float middleEnd) {
    // Cuts fall on whole pixels inside the picture: with a length of 30, a middle from 10.4 to
    // 19.6 becomes 10 to 20.
    const float start = std::clamp(std::round(middleStart), 0.0F, length);
    const float end = std::clamp(std::round(middleEnd), 0.0F, length);
    if (start < end) return {0, start, end, length};
    // A length of 32 gives a third of 10 and cuts at 0, 10, 22 and 32, so the middle takes what is
    // left over.
    const float third = std::floor(length / 3);
    return {0, third, length - third, length};
}

/// Where there is no room for the two ends, they shrink alike.
Cuts stretch(const Cuts& picture, float length) {
    const float first = picture[1];
    const float last = picture[3] - picture[2];
    // Ends of 10 and 10 in a length of 10 shrink by 0.5 and meet at 5, which leaves the middle no
    // width.
    const float shrink = first + last > length ? length / (first + last) : 1;
    // The maximum keeps rounding from putting the third cut before the second, which would give
    // the middle a negative width.
    return {0, first * shrink, std::max(first * shrink, length - last * shrink), length};
}

}  // namespace

Ref<NinePatch> NinePatch::create(const std::string& file, std::optional<Rect> middle) {
    SpriteFrame frame = frames::ofFile(file);
    return frame ? make<NinePatch>(std::move(frame), middle) : nullptr;
}

Ref<NinePatch> NinePatch::require(const std::string& file, std::optional<Rect> middle) {
    if (auto patch = create(file, middle)) return patch;
    throw MissingPicture(file);
}

Ref<NinePatch> NinePatch::orEmpty(const std::string& file, std::optional<Rect> middle) {
    return make<NinePatch>(frames::ofFile(file), middle);
}

NinePatch::NinePatch(SpriteFrame frame, std::optional<Rect> middle) {
    setAnchor(anchor::centre);
    setFrame(std::move(frame), middle);
}

bool NinePatch::setPicture(const std::string& file, std::optional<Rect> middle) {
    SpriteFrame frame = frames::ofFile(file);
    if (!frame) return false;
    setFrame(std::move(frame), middle);
    return true;
}

void NinePatch::setFrame(SpriteFrame frame, std::optional<Rect> middle) {
    frame_ = std::move(frame);
    // An empty rectangle means that no middle was given: its start equals its end, so `cutPicture`
    // falls back to thirds.
    middle_ = middle.value_or(Rect{});
    setSize(frame_.area.size());
}

void NinePatch::setFlippedX(bool flipped) {
    flippedX_ = flipped;
    // Both flags go along each time, so that flipping one axis keeps the state of the other.
    setMirrored(flippedX_, flippedY_);
}

void NinePatch::setFlippedY(bool flipped) {
    flippedY_ = flipped;
    setMirrored(flippedX_, flippedY_);
}

void NinePatch::draw(Canvas& canvas, const Pose& pose) {
    if (!frame_ || width() <= 0 || height() <= 0) return;
    const Rect area = frame_.area;
    const Cuts columns = cutPicture(area.width, middle_.x, middle_.right());
    const Cuts rows = cutPicture(area.height, middle_.y, middle_.top());
    const Cuts xs = stretch(columns, width());
    // Measured downwards from the top edge, as the picture's rows are.
    const Cuts depths = stretch(rows, height());

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect source{area.x + columns[column], area.y + rows[row], columns[column + 1] - columns[column],
                              rows[row + 1] - rows[row]};
            // The node's y runs upwards, so depths are taken from the height: at a height of 100,
            // a top row from depth 0 to 10 lands at y 90 with a height of 10.
            const Rect target{xs[column], height() - depths[row + 1], xs[column + 1] - xs[column],
                              depths[row + 1] - depths[row]};
            canvas.picture(pose.transform, target, *frame_.texture, source, pose.tint);
        }
    }
}

}  // namespace engine
