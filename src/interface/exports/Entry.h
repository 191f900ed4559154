#pragma once

#include <functional>

#include "engine/java/Jni.h"
#include "engine/scene/Director.h"

// What the native methods share. Each runs its body through `guarded` or, when it can reach a screen, `onStage`.

namespace zorbi {

using engine::java::guarded;
using engine::java::toJava;
using engine::java::toText;

/// Runs the body as one of the engine's callbacks. For the drawing thread only.
template <class Body>
void onStage(Body body) noexcept {
    engine::Director::get().dispatch(std::ref(body));
}

}  // namespace zorbi
