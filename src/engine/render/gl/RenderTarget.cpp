/*
 * Joins a colour texture and a stencil buffer of equal size in a framebuffer that can be drawn
 * into, shown as a texture or read back.
 */
#include "engine/render/gl/RenderTarget.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine::gl {

RenderTarget::RenderTarget(Size size) : width_(static_cast<int>(size.width)), height_(static_cast<int>(size.height)) {
    texture_.upload(width_, height_, nullptr);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_.name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width_, height_);

    // Attachments go to the framebuffer that is bound, so this comes first.
    bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.name(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_.name());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // The members are complete by now, so their destructors still free the GL names.
        throw std::runtime_error(fmt::format("The graphics driver cannot draw a frame of {} x {}.", width_, height_));
    }
}

void RenderTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
    glViewport(0, 0, width_, height_);
}

// Leaves this target bound. Rows of four-byte pixels suit GL's default packing, so they arrive
// without gaps.
Image RenderTarget::read() const {
    Image image(width_, height_);
    bind();
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    return image;
}

}  // namespace engine::gl
