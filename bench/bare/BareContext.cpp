/*
 * Opens an OpenGL ES 2 context on a pbuffer, without any window system, and lends it out for one
 * batch of GL calls at a time. Construction ends with both a surface and a context or with an
 * exception, so a run can rely on having them.
 */
#include "bare/BareContext.h"

#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <array>
#include <stdexcept>

namespace bench {

BareContext::BareContext() : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    constexpr std::array kFormat{EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES2_BIT,
                                 EGL_ALPHA_SIZE,
                                 8,
                                 EGL_STENCIL_SIZE,
                                 8,
                                 EGL_NONE};
    constexpr std::array kSize{EGL_WIDTH, kWidth, EGL_HEIGHT, kHeight, EGL_NONE};
    constexpr std::array kVersion{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

    EGLConfig config = nullptr;
    EGLint found = 0;
    // A failure here leaves the surface and the context at their empty defaults, and the test
    // below catches it. The same goes for no matching format: config stays null and the creations
    // fail.
    if (eglInitialize(display_, nullptr, nullptr) && eglChooseConfig(display_, kFormat.data(), &config, 1, &found)) {
        surface_ = eglCreatePbufferSurface(display_, config, kSize.data());
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, kVersion.data());
    }
    if (surface_ == EGL_NO_SURFACE || context_ == EGL_NO_CONTEXT) throw std::runtime_error("cannot start OpenGL ES 2");
}

BareContext::~BareContext() {
    eglDestroyContext(display_, context_);
    eglDestroySurface(display_, surface_);
}

void BareContext::run(const std::function<void()>& calls) const {
    // Read before the switch, because eglMakeCurrent replaces what these three return.
    EGLDisplay display = eglGetCurrentDisplay();
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    EGLContext context = eglGetCurrentContext();

    eglMakeCurrent(display_, surface_, surface_, context_);
    calls();
    glFinish();
    if (glGetError() != GL_NO_ERROR) throw std::runtime_error("a GL call of the reference failed");
    // If nothing was current before, this context simply stays current after the run.
    if (context != EGL_NO_CONTEXT) eglMakeCurrent(display, surface, surface, context);
}

}  // namespace bench
