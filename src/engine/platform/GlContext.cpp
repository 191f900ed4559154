/*
 * Starts SDL's video system, opens a window and creates an OpenGL ES 2 context in it. The order
 * matters: the driver is known only after the start, the surface attributes must be set before the
 * window is created, and the context needs the window. Failures throw with SDL's own explanation,
 * and the members already built are then released in reverse order.
 */
#include "engine/platform/GlContext.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

/// Leaves room for the title bar.
constexpr float kShareOfScreen = 0.9F;

[[noreturn]] void fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

/// SDL falls back on these drivers by itself, and the user would wait for a window that never shows.
bool isInvisible(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

// SDL keeps these values globally and reads them when it creates the window and the context, so
// they have to be set before both.
void request(const SurfaceAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

Size fittedToScreen(Size frame) {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return frame;
    // The 1.0 keeps a small frame from being enlarged. A 1080x1920 frame on a usable area of
    // 1920x1040 gets min(1, 1.6, 0.4875), so the window is about 526x936.
    return frame * std::min({1.0F, kShareOfScreen * static_cast<float>(screen.w) / frame.width,
                             kShareOfScreen * static_cast<float>(screen.h) / frame.height});
}

SDL_Window* openWindow(const std::string& title, const DisplaySettings& settings) {
    const bool shown = settings.display == Display::Window;
    // A hidden window exists only because the context needs one, so a single pixel is enough.
    const Size size = shown ? fittedToScreen(settings.frameSize) : Size{1, 1};
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                            static_cast<int>(size.height),
                            SDL_WINDOW_OPENGL | (shown ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN));
}

}  // namespace

GlContext::Video::Video(Display display) {
    // Signals belong to the Java machine that hosts the library.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Trying Wayland where it cannot be would only print a confusing complaint.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,offscreen");
    }
    // The override priority is needed to win over an SDL_VIDEODRIVER environment variable, which
    // beats the ordinary hint above.
    if (display == Display::OffScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Hints are global, so this choice must not leak into the next start, which may ask for
    // another kind of display.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) fail("Cannot open the display");
}

// SDL counts the starts of a subsystem, so a view that goes away does not shut down the video of
// its successor.
GlContext::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlContext::GlContext(const std::string& title, const DisplaySettings& settings, const SurfaceAttributes& attributes)
    : video_(settings.display) {
    // SDL can report success with a driver that shows nothing, so the driver is checked after the
    // start and before a window is made.
    if (settings.display == Display::Window && isInvisible(SDL_GetCurrentVideoDriver())) {
        throw std::runtime_error("Cannot open a window: there is no display");
    }
    request(attributes);
    window_.reset(openWindow(title, settings));
    if (!window_) fail("Cannot open a drawing surface");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) fail("Cannot start OpenGL ES 2");
}

}  // namespace engine
