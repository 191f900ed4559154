#pragma once

#include "engine/render/Image.h"
#include "engine/render/gl/GlObject.h"

namespace engine::gl {

/// A picture with a stencil buffer that GL draws into.
class RenderTarget {
public:
    /// Throws when GL cannot make one of that size.
    explicit RenderTarget(Size size);

    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    const GlTexture& texture() const { return texture_; }
    /// Directs drawing here.
    void bind() const;
    /// Bottom row first.
    Image read() const;

private:
    int width_;
    int height_;
    GlTexture texture_;
    Renderbuffer stencil_;
    Framebuffer framebuffer_;
};

}  // namespace engine::gl
