#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/platform/View.h"

namespace engine {

/// An OpenGL ES 2 context with the window, real or off screen, that it needs.
class GlContext {
public:
    /// The new context is current. Throws, with a message for the user, when there is no display or no GL.
    GlContext(const std::string& title, const DisplaySettings& settings, const SurfaceAttributes& attributes);

    SDL_Window* window() const { return window_.get(); }
    /// Needed before any GL call, since an old view may still live while its successor is made.
    void makeCurrent() const { SDL_GL_MakeCurrent(window_.get(), context_.get()); }

private:
    class Video {
    public:
        explicit Video(Display display);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace engine
