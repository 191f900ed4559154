#include "engine/platform/GlView.h"

namespace engine {

GlView::GlView(const std::string& name, const DisplaySettings& settings, const SurfaceAttributes& attributes)
    : context_(name, settings, attributes), frame_(settings.frameSize) {}

// The members free their GL objects next.
GlView::~GlView() { context_.makeCurrent(); }

void GlView::render(const Canvas& canvas) {
    context_.makeCurrent();
    renderer_.draw(canvas, frame_, kBlack);
}

void GlView::present() {
    // With no screen to set the pace, frames would pile up in the driver.
    context_.makeCurrent();
    glFinish();
}

std::optional<Image> GlView::readFrame() {
    context_.makeCurrent();
    Image image = frame_.read();
    image.flipRows();
    image.makeOpaque();
    return image;
}

Image GlView::renderToImage(const Canvas& canvas) {
    if (canvas.batches().empty()) return Image(canvas.area());
    context_.makeCurrent();
    const gl::RenderTarget target(canvas.area());
    renderer_.draw(canvas, target, kTransparent);
    return target.read();
}

void GlView::showFrame(Rect box) {
    context_.makeCurrent();
    renderer_.show(frame_, box);
    SDL_GL_SwapWindow(window());
}

}  // namespace engine
