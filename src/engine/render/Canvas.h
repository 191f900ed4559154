#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Blend.h"
#include "engine/render/Texture.h"

namespace engine {

/// What one frame draws, as batches of triangles. Filling it needs no GL.
class Canvas {
public:
    /// `area` is the size of the space that the transforms lead to.
    explicit Canvas(Size area);

    Size area() const { return area_; }

    /// Draws `source` (in pixels from the texture's top left) into `target` (in the node's space). A negative width or
    /// height of `source` mirrors it. `tint` is a plain colour with its opacity.
    void picture(const Transform& transform, Rect target, Texture& texture, Rect source, Color tint, Blend blend = {});
    void fill(const Transform& transform, Rect target, Color color);

private:
    Size area_;
};

}  // namespace engine
