#pragma once

#include <EGL/egl.h>

#include <functional>

namespace bench {

/// An OpenGL ES 2 context on a 1080 × 1920 surface off screen. The references use nothing of the engine.
class BareContext {
public:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;

    /// Throws when there is no GL.
    BareContext();
    ~BareContext();
    BareContext(const BareContext&) = delete;
    BareContext& operator=(const BareContext&) = delete;

    /// Makes the calls in this context, waits for their pixels, and puts the caller's context back.
    void run(const std::function<void()>& calls) const;

private:
    EGLDisplay display_;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
};

}  // namespace bench
