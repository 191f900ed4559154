#pragma once

#include "engine/platform/GlContext.h"
#include "engine/platform/View.h"
#include "engine/render/gl/Renderer.h"

namespace engine {

/// Draws with GL into a picture of the frame size, which nobody is shown.
class GlView : public View {
public:
    GlView(const std::string& name, const DisplaySettings& settings, const SurfaceAttributes& attributes);
    ~GlView() override;

    Size frameSize() const override { return frame_.size(); }
    bool canDraw() const override { return true; }
    void render(const Canvas& canvas) override;
    void present() override;
    std::optional<Image> readFrame() override;
    Image renderToImage(const Canvas& canvas) override;
    bool pumpEvents() override { return true; }

protected:
    SDL_Window* window() const { return context_.window(); }
    /// Puts the frame on the window, in that box of its pixels.
    void showFrame(Rect box);

private:
    GlContext context_;
    gl::Renderer renderer_;
    gl::RenderTarget frame_;
};

}  // namespace engine
