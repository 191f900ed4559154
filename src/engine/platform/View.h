#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

class Canvas;

/// Bits.
struct SurfaceAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 8;
};

enum class Display {
    None,       ///< No GL at all: nothing is drawn.
    OffScreen,  ///< Real GL without a window.
    Window,     ///< The frame is shown scaled to fit the screen; the mouse is the finger, Escape the back key.
};

struct DisplaySettings {
    Display display = Display::None;
    Size frameSize{1080, 1920};
};

/// The drawing surface.
class View {
public:
    /// What the next `create` makes. Whoever drives the engine sets the first, the app the second.
    static void setDisplaySettings(const DisplaySettings& settings);
    static void setSurfaceAttributes(const SurfaceAttributes& attributes);
    /// Throws, with a message for the user, when there is no display or no GL.
    static std::unique_ptr<View> create(const std::string& name);

    virtual ~View() = default;

    virtual Size frameSize() const = 0;
    virtual bool canDraw() const = 0;
    /// Clears the frame and draws the canvas, whose area fills it.
    virtual void render(const Canvas& canvas) = 0;
    /// Shows the frame that was rendered last.
    virtual void present() = 0;
    /// The frame that was rendered last, upright and opaque; nothing without GL.
    virtual std::optional<Image> readFrame() = 0;
    /// Draws the canvas into a transparent picture of its size, bottom row first. It stays transparent without GL.
    virtual Image renderToImage(const Canvas& canvas) = 0;
    /// Hands the window's input to the director. False once the user has closed the window.
    virtual bool pumpEvents() = 0;
};

}  // namespace engine
