/*
 * Carries out a described static call through JNI. The thread's environment is fetched first, then
 * the class and method are looked up, the arguments converted, and the call made by the return
 * type in the signature. Each failure is logged and ends as an empty answer with the Java
 * exception cleared, since most JNI functions may not run while one is pending.
 */
#include "engine/java/JvmBridge.h"

#include "engine/java/Jni.h"

namespace engine::java {
namespace {

/// The arguments of one call, and the references that they need.
class Arguments {
public:
    Arguments(JNIEnv* env, const std::vector<Argument>& arguments) : env_(env) {
        for (const Argument& argument : arguments) {
            values_.push_back(std::visit([this](const auto& value) { return this->convert(value); }, argument));
        }
    }

    const jvalue* values() const { return values_.data(); }

private:
    static jvalue convert(std::monostate /*nothing*/) { return {.l = nullptr}; }
    static jvalue convert(bool flag) { return {.z = flag}; }
    static jvalue convert(int number) { return {.i = number}; }
    static jvalue convert(float number) { return {.f = number}; }
    // The union holds only the bare handle, so `texts_` must own the reference until the call is
    // over. Growth of that vector moves the owners but leaves the handles unchanged.
    jvalue convert(const std::string& text) { return {.l = texts_.emplace_back(toJava(env_, text)).get()}; }

    JNIEnv* env_;
    std::vector<jvalue> values_;
    std::vector<Local<jstring>> texts_;
};

/// The result means nothing when an exception is pending afterwards.
Argument callMethod(JNIEnv* env, jclass owner, jmethodID method, const Call& call) {
    const Arguments arguments(env, call.arguments);
    // The last character of the signature tells the return type: "(I)F" ends in F, while a text
    // ends in the semicolon of its class name and takes the default branch.
    switch (call.signature.back()) {
        case 'V':
            env->CallStaticVoidMethodA(owner, method, arguments.values());
            return {};
        case 'Z':
            return env->CallStaticBooleanMethodA(owner, method, arguments.values()) != JNI_FALSE;
        case 'I':
            return env->CallStaticIntMethodA(owner, method, arguments.values());
        case 'F':
            return env->CallStaticFloatMethodA(owner, method, arguments.values());
        default:
            const Local text(env,
                             static_cast<jstring>(env->CallStaticObjectMethodA(owner, method, arguments.values())));
            // After a throw the text may not be read, so an empty one stands in until the caller
            // finds the exception.
            return env->ExceptionCheck() ? std::string() : toText(env, text.get());
    }
}

}  // namespace

std::optional<Argument> JvmBridge::invoke(const Call& call) {
    // The library starts no threads, so whoever gets here came from Java.
    JNIEnv* env = nullptr;
    if (machine_.GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK) return std::nullopt;

    const Local owner(env, env->FindClass(call.classPath.c_str()));
    // Without a class the method lookup is skipped, because the failed class lookup has already
    // left an exception pending.
    jmethodID method =
        owner.get() ? env->GetStaticMethodID(owner.get(), call.method.c_str(), call.signature.c_str()) : nullptr;
    if (!method) {
        env->ExceptionClear();
        logError("the host has no {}.{}{}", call.classPath, call.method, call.signature);
        return std::nullopt;
    }

    Argument result = callMethod(env, owner.get(), method, call);
    // This check must come before the result is used, and before any other JNI call that forbids a
    // pending exception.
    if (!env->ExceptionCheck()) return result;
    logError("the host's {}.{} threw", call.classPath, call.method);
    env->ExceptionDescribe();
    env->ExceptionClear();
    return std::nullopt;
}

}  // namespace engine::java
