/*
 * Turns draw calls into one flat vertex list, cut into batches that share a material and a clip.
 * Quads and fans are dropped early when they miss the open area; the rest get their vertices
 * through one function, which extends the last batch or starts another, so painting order is kept.
 * Scissors and stencil clips change the current clip state, which each new batch copies, so it
 * must be set before the shapes it governs.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// Empty, never negative, when they do not meet.
Rect overlap(Rect a, Rect b) {
    // Capped at the right edge of `a`, so that rectangles apart give zero width: for 0 to 10 and
    // 20 to 30, left is 10 and the width max(0, 10 - 10).
    const float left = std::min(a.right(), std::max(a.x, b.x));
    const float bottom = std::min(a.top(), std::max(a.y, b.y));
    return {left, bottom, std::max(0.0F, std::min(a.right(), b.right()) - left),
            std::max(0.0F, std::min(a.top(), b.top()) - bottom)};
}

bool isUpright(const Transform& transform) { return transform.xAxis.y == 0 && transform.yAxis.x == 0; }

Canvas::Material materialOf(Texture* texture, Rect source, Color tint, Blend blend) {
    const bool opaque = tint.a == 255 && (!texture || texture->isOpaque());
    const bool part = texture && Size{std::abs(source.width), std::abs(source.height)} != texture->size();
    // Replacing gives the same pixels when nothing shines through, and it is what lets addQuad
    // recognise a quad that hides everything beneath.
    return {texture, part, opaque && blend == Blend{} ? kReplace : blend};
}

/// What all vertices of a shape have in common.
Canvas::Vertex vertexFor(Rect source, Color color) {
    // Half the way between the centres of the outermost texels. A source from 20 to 30 has centre
    // 25 and reach 4.5, so sampling stays within 20.5 to 29.5.
    const Vec2 reach{std::max(0.0F, std::abs(source.width) - 1) / 2, std::max(0.0F, std::abs(source.height) - 1) / 2};
    return {.firstTexel = source.centre() - reach,
            .lastTexel = source.centre() + reach,
            .color = color * Color{color.a, color.a, color.a, 255}};
}

Canvas::Vertex placed(Canvas::Vertex vertex, Vec2 position, Vec2 texel) {
    vertex.position = position;
    vertex.texel = texel;
    return vertex;
}

}  // namespace

Canvas::Canvas(Size area) : area_(area) {}

void Canvas::picture(const Transform& transform, Rect target, Texture& texture, Rect source, Color tint, Blend blend) {
    if (tint.a > 0) addQuad(transform, target, source, materialOf(&texture, source, tint, blend), tint);
}

void Canvas::fill(const Transform& transform, Rect target, Color color) {
    if (color.a > 0) addQuad(transform, target, {}, materialOf(nullptr, {}, color, {}), color);
}

void Canvas::pictureFan(const Transform& transform, std::span<const Vec2> points, const SpriteFrame& frame,
                        Color tint) {
    if (frame) addFan(transform, points, frame.area, materialOf(frame.texture, frame.area, tint, {}), tint);
}

void Canvas::pushScissor(const Transform& transform, Rect rect) {
    outerScissors_.push_back(clip_.scissor);
    // Cut to the area open so far, so an inner scissor can never widen an outer one.
    clip_.scissor = overlap(openArea(), transform.bounds(rect));
}

void Canvas::popScissor() {
    if (outerScissors_.empty()) return;
    clip_.scissor = outerScissors_.back();
    outerScissors_.pop_back();
}

void Canvas::clip(const std::function<void()>& drawStencil, const std::function<void()>& drawContent) {
    // One count for each pixel cannot express a clip inside a stencil.
    if (clip_.stencilUse != StencilUse::Test) return drawContent();

    const Clip outer = clip_;
    // An index, because the vector may move its elements as it grows.
    const std::size_t stencilStart = vertices_.size();
    clip_.stencilUse = StencilUse::Raise;
    drawStencil();
    const std::size_t stencilSize = vertices_.size() - stencilStart;

    if (stencilSize > 0) {
        // From depth 0, the stencil raises pixels from 0 to 1, the content is drawn where the
        // count is 1, and the eraser lowers those to 0 again.
        clip_ = {outer.scissor, outer.stencilDepth + 1, StencilUse::Test};
        drawContent();
        // The stencil's own triangles cover every pixel that it raised.
        clip_.stencilUse = StencilUse::Lower;
        Vertex* eraser = append({}, stencilSize);
        std::copy_n(&vertices_[stencilStart], stencilSize, eraser);
    }
    clip_ = outer;
}

bool Canvas::isOpen(Rect box) const {
    // An infinite or NaN edge would make the comparisons below meaningless.
    if (!std::isfinite(box.right()) || !std::isfinite(box.top())) return false;
    const Rect seen = overlap(openArea(), box);
    return seen.width > 0 && seen.height > 0;
}

void Canvas::addQuad(const Transform& transform, Rect target, Rect source, const Material& material, Color color) {
    const Rect box = transform.bounds(target);
    if (!isOpen(box)) return;

    // Any scissor or stencil rules this out, so vertices that clip() still has to copy are not
    // cleared away.
    if (material.blend == kReplace && clip_ == Clip{} && isUpright(transform) && box.contains({0, 0}) &&
        box.contains({area_.width, area_.height})) {
        vertices_.clear();
        batches_.clear();
    }

    const Vertex common = vertexFor(source, color);
    Vertex* corners = append(material, 6);
    // Texel rows count downwards, so the target's lower edge takes the source's larger y.
    corners[0] = corners[3] = placed(common, transform({target.x, target.y}), {source.x, source.top()});
    corners[1] = placed(common, transform({target.right(), target.y}), {source.right(), source.top()});
    corners[2] = corners[4] = placed(common, transform({target.right(), target.top()}), {source.right(), source.y});
    corners[5] = placed(common, transform({target.x, target.top()}), {source.x, source.y});
}

void Canvas::addFan(const Transform& transform, std::span<const Vec2> points, Rect source, const Material& material,
                    Color color) {
    if (points.size() < 3 || color.a == 0) return;
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
    if (!isOpen(transform.bounds({left.x, bottom.y, right.x - left.x, top.y - bottom.y}))) return;

    const Vertex common = vertexFor(source, color);
    // Five points make three triangles, hence nine vertices.
    Vertex* next = append(material, 3 * (points.size() - 2));
    for (std::size_t i = 2; i < points.size(); ++i) {
        for (const Vec2 point : {points[0], points[i - 1], points[i]}) {
            *next++ = placed(common, transform(point), {source.x + point.x, source.top() - point.y});
        }
    }
}

Canvas::Vertex* Canvas::append(const Material& material, std::size_t count) {
    const std::size_t start = vertices_.size();
    if (batches_.empty() || batches_.back().material != material || batches_.back().clip != clip_) {
        batches_.push_back({material, clip_, start});
        // The material has only a plain pointer; this reference keeps the texture alive for the
        // batch.
        heldTextures_.emplace_back(material.texture);
    }
    batches_.back().vertexCount += count;
    vertices_.resize(start + count);
    // Valid only until the next append, and `count` must be above zero.
    return &vertices_[start];
}

}  // namespace engine
