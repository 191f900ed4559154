#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Blend.h"
#include "engine/render/Texture.h"

namespace engine {

/// What one frame draws, as batches of triangles. Filling it needs no GL. It leaves out what cannot be seen: what is
/// transparent, outside the area or the scissor, or behind an opaque rectangle that covers the whole area.
class Canvas {
public:
    struct Vertex {
        Vec2 position;
        Vec2 texel;  ///< In pixels from the texture's top left.
        /// Sampling stays between these two, so that nothing bleeds in from a neighbouring frame.
        Vec2 firstTexel;
        Vec2 lastTexel;
        Color color;  ///< Multiplied by its alpha.
    };

    /// The stencil buffer counts the clips that a pixel is inside.
    enum class StencilUse { Test, Raise, Lower };

    struct Clip {
        std::optional<Rect> scissor;
        /// Only pixels with this count are touched.
        int stencilDepth = 0;
        StencilUse stencilUse = StencilUse::Test;

        bool operator==(const Clip&) const = default;
    };

    struct Material {
        Texture* texture = nullptr;  ///< Null for plain colour.
        bool partOfTexture = false;
        Blend blend;

        bool operator==(const Material&) const = default;
    };

    struct Batch {
        Material material;
        Clip clip;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
    };

    /// `area` is the size of the space that the transforms lead to.
    explicit Canvas(Size area);

    Size area() const { return area_; }

    /// Draws `source` (in pixels from the texture's top left) into `target` (in the node's space). A negative width or
    /// height of `source` mirrors it. `tint` is a plain colour with its opacity.
    void picture(const Transform& transform, Rect target, Texture& texture, Rect source, Color tint, Blend blend = {});
    void fill(const Transform& transform, Rect target, Color color);
    /// What a fan of triangles around the first point cuts out of the frame, which lies unscaled at the node's origin.
    void pictureFan(const Transform& transform, std::span<const Vec2> points, const SpriteFrame& frame, Color tint);

    /// Until the matching pop, drawing stays inside the upright box around `rect`. Scissors nest.
    void pushScissor(const Transform& transform, Rect rect);
    void popScissor();
    /// The content shows only where the stencil draws a pixel that is not fully transparent. Clips nest.
    void clip(const std::function<void()>& drawStencil, const std::function<void()>& drawContent);

    /// Three for each triangle.
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    Rect openArea() const { return clip_.scissor.value_or(Rect::of(area_)); }
    bool isOpen(Rect box) const;
    void addQuad(const Transform& transform, Rect target, Rect source, const Material& material, Color color);
    void addFan(const Transform& transform, std::span<const Vec2> points, Rect source, const Material& material,
                Color color);
    /// Makes room for vertices in a batch of that material.
    Vertex* append(const Material& material, std::size_t count);

    Size area_;
    Clip clip_;
    std::vector<std::optional<Rect>> outerScissors_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<Ref<Texture>> heldTextures_;
};

}  // namespace engine
