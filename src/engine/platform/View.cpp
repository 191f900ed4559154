/*
 * Chooses the drawing surface by the display settings in force when a view is created. Both
 * settings are shared by the whole program, so they must be set before that call; a later change
 * affects only the next view.
 */
#include "engine/platform/View.h"

#include "engine/platform/GlView.h"
#include "engine/platform/WindowView.h"
#include "engine/render/Canvas.h"

namespace engine {
namespace {

DisplaySettings displaySettings;
SurfaceAttributes surfaceAttributes;

// Serves runs without GL: it reports the frame size, so that layout can go on, and ignores
// drawing. Its events never ask to stop, as there is no window to close.
class BlindView final : public View {
public:
    explicit BlindView(Size frameSize) : frameSize_(frameSize) {}

    Size frameSize() const override { return frameSize_; }
    bool canDraw() const override { return false; }
    void render(const Canvas& /*canvas*/) override {}
    void present() override {}
    std::optional<Image> readFrame() override { return {}; }
    Image renderToImage(const Canvas& canvas) override { return Image(canvas.area()); }
    bool pumpEvents() override { return true; }

private:
    Size frameSize_;
};

}  // namespace

void View::setDisplaySettings(const DisplaySettings& settings) { displaySettings = settings; }

void View::setSurfaceAttributes(const SurfaceAttributes& attributes) { surfaceAttributes = attributes; }

std::unique_ptr<View> View::create(const std::string& name) {
    switch (displaySettings.display) {
        case Display::OffScreen:
            return std::make_unique<GlView>(name, displaySettings, surfaceAttributes);
        case Display::Window:
            return std::make_unique<WindowView>(name, displaySettings, surfaceAttributes);
        case Display::None:
            break;
    }
    // Reached for `Display::None`, which is also the default until settings are made.
    return std::make_unique<BlindView>(displaySettings.frameSize);
}

}  // namespace engine
