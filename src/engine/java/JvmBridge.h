#pragma once

#include <jni.h>

#include "engine/java/JavaCall.h"

namespace engine::java {

inline constexpr jint kJniVersion = JNI_VERSION_1_6;

/// Calls into the virtual machine that loaded the library, on the caller's thread. No Java exception stays pending.
class JvmBridge final : public Bridge {
public:
    explicit JvmBridge(JavaVM& machine) : machine_(machine) {}

    std::optional<Argument> invoke(const Call& call) override;

private:
    JavaVM& machine_;
};

}  // namespace engine::java
