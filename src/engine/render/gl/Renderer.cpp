/*
 * Draws a canvas into a target batch by batch, and shows a finished target in the context's own
 * framebuffer. Both paths clear first, send their vertices through the same buffer, then choose a
 * program and set the state for each draw call. Textures are uploaded when first drawn and again
 * when their revision has changed. GL keeps its state between calls, so each batch sets its
 * blending and clip in full.
 */
#include "engine/render/gl/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::gl {
namespace {

using StencilUse = Canvas::StencilUse;

GLenum glFactor(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::One:
            return GL_ONE;
        case BlendFactor::SourceAlpha:
            return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSourceAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DestinationAlpha:
            return GL_DST_ALPHA;
        case BlendFactor::Zero:
            break;
    }
    return GL_ZERO;
}

GLint rounded(float value) { return static_cast<GLint>(std::lround(value)); }

void setEnabled(GLenum feature, bool enabled) { enabled ? glEnable(feature) : glDisable(feature); }

void apply(Blend blend) {
    setEnabled(GL_BLEND, blend != kReplace);
    glBlendFunc(glFactor(blend.source), glFactor(blend.destination));
}

// Turns a clip into GL state. The scale matters only when there is a scissor, which GL wants in
// pixels of the target.
void apply(const Canvas::Clip& clip, Vec2 pixelsPerPoint = {}) {
    setEnabled(GL_SCISSOR_TEST, clip.scissor.has_value());
    if (const auto& box = clip.scissor) {
        const GLint left = rounded(box->x * pixelsPerPoint.x);
        const GLint bottom = rounded(box->y * pixelsPerPoint.y);
        // The edges are rounded, not the width, so that boxes that touch still do so in pixels: at
        // scale 1.5, a box from 1 to 2 covers pixels 2 to 3, and its neighbour starts at 3.
        glScissor(left, bottom, rounded(box->right() * pixelsPerPoint.x) - left,
                  rounded(box->top() * pixelsPerPoint.y) - bottom);
    }

    // A batch either paints or changes the stencil, never both.
    const bool paints = clip.stencilUse == StencilUse::Test;
    glColorMask(paints, paints, paints, paints);
    setEnabled(GL_STENCIL_TEST, !paints || clip.stencilDepth > 0);
    // Only pixels whose stencil equals the depth pass. Raising at depth 1 turns 1 into 2 under the
    // shape and leaves pixels outside the outer mask alone.
    glStencilFunc(GL_EQUAL, clip.stencilDepth, 0xFF);
    const GLenum change = clip.stencilUse == StencilUse::Raise ? GL_INCR : GL_DECR;
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : change);
}

void clear(Color color, bool stencilToo) {
    // glClear obeys the scissor and the colour mask, so those of the last batch must be replaced
    // first.
    apply(Canvas::Clip{});
    const auto unit = [](float channel) { return channel / 255; };
    glClearColor(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
    glClear(GL_COLOR_BUFFER_BIT | (stencilToo ? GL_STENCIL_BUFFER_BIT : 0));
}

bool writesStencil(const Canvas::Batch& batch) { return batch.clip.stencilUse == StencilUse::Raise; }

}  // namespace

void Renderer::draw(const Canvas& canvas, const RenderTarget& target, Color background) {
    // First of all, because a new texture may lie at a dead one's address.
    std::erase_if(uploads_, [](const auto& entry) { return !entry.second.owner; });

    target.bind();
    clear(background, std::ranges::any_of(canvas.batches(), writesStencil));
    send(canvas.vertices());

    const Size area = canvas.area();
    for (const Canvas::Batch& batch : canvas.batches()) {
        Texture* texture = batch.material.texture;
        if (texture) bind(*texture);
        // A fill has no texture to measure; 1 x 1 keeps the division in `use` valid.
        programFor(batch).use(area, texture ? texture->size() : Size{1, 1});
        apply(batch.material.blend);
        // An area 400 wide on a target of 800 gives 2 pixels a point.
        apply(batch.clip, {target.size().width / area.width, target.size().height / area.height});
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex), static_cast<GLsizei>(batch.vertexCount));
    }
}

void Renderer::show(const RenderTarget& target, Rect box) {
    constexpr std::array<Canvas::Vertex, 4> kCorners{
        {{{0, 0}, {0, 0}}, {{1, 0}, {1, 0}}, {{0, 1}, {0, 1}}, {{1, 1}, {1, 1}}}};

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height));
    // The viewport does not limit a clear, so everything around the box turns black too.
    clear(kBlack, false);
    send(kCorners);
    target.texture().bind();
    // With an area of 1 x 1, the corners from 0 to 1 fill the viewport, and so the box.
    wholeTexture_.use({1, 1}, {1, 1});
    apply(kReplace);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, kCorners.size());
}

void Renderer::send(std::span<const Canvas::Vertex> vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    // GL ties the attributes to the buffer bound at this moment, so the description follows the
    // binding.
    Program::describeVertices();
}

// Either way the texture ends up bound, since `upload` binds it as well. The owner is recorded so
// that `draw` can drop the entry once the texture has died.
void Renderer::bind(Texture& texture) {
    Upload& upload = uploads_[&texture];
    if (upload.revision == texture.revision()) return upload.texture.bind();
    const Image& image = texture.image();
    upload.texture.upload(image.width(), image.height(), image.pixels().data());
    upload.owner = &texture;
    upload.revision = texture.revision();
}

// Raising is tested before the part, because the stencil program clamps to the part itself.
// Without a texture there is no alpha to sample, so a fill that raises the stencil uses the plain
// program.
const Program& Renderer::programFor(const Canvas::Batch& batch) const {
    if (!batch.material.texture) return fill_;
    if (writesStencil(batch)) return stencil_;
    return batch.material.partOfTexture ? partOfTexture_ : wholeTexture_;
}

}  // namespace engine::gl
