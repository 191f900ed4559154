#pragma once

#include <jni.h>

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"

namespace engine::java {

/// Owns a local reference. One frame can make any number of calls, so none may wait for the return to Java.
template <class Handle>
class Local {
public:
    Local(JNIEnv* env, Handle handle) : env_(env), handle_(handle) {}
    Local(Local&& other) noexcept : env_(other.env_), handle_(other.release()) {}
    ~Local() {
        if (handle_) env_->DeleteLocalRef(handle_);
    }

    Handle get() const { return handle_; }
    /// Hands the reference to Java, as a result.
    Handle release() { return std::exchange(handle_, nullptr); }

private:
    JNIEnv* env_;
    Handle handle_;
};

// Texts cross as UTF-16: what JNI calls UTF-8 is not, and corrupts emoji.

/// Null gives the empty text.
std::string toText(JNIEnv* env, jstring text);
/// These throw when the virtual machine is out of memory.
Local<jstring> toJava(JNIEnv* env, std::string_view text);
Local<jfloatArray> toJava(JNIEnv* env, std::initializer_list<float> numbers);

/// Runs the body of a native method. No exception may cross into Java: one is logged, and the result is 0 or null.
template <class Body>
std::invoke_result_t<Body> guarded(Body body) noexcept {
    try {
        return body();
    } catch (const std::exception& failure) {
        logError("a call from the host failed: {}", failure.what());
    } catch (...) {
        logError("a call from the host failed");
    }
    return std::invoke_result_t<Body>();
}

}  // namespace engine::java
