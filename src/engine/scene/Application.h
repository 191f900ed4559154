#pragma once

#include <exception>

#include "engine/platform/View.h"

namespace engine {

/// What the engine tells the app that it runs.
class Application {
public:
    virtual ~Application() = default;

    virtual SurfaceAttributes surfaceAttributes() const = 0;
    /// Makes the view if there is none, and runs the first scene.
    virtual bool startUp() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    /// A callback threw. The engine has logged it and goes on, unless the app ends it here.
    virtual void callbackFailed(const std::exception& failure) = 0;
};

}  // namespace engine
