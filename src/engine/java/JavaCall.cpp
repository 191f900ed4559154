/*
 * Turns a static Java call into plain data, spelling the JNI signature from the types of the
 * arguments and of the fallback, and lets the installed bridge carry it out; the fallback comes
 * back when there is no bridge or no answer of its type.
 */
#include "engine/java/JavaCall.h"

#include <array>
#include <atomic>

#include "engine/core/Log.h"

namespace engine::java {
namespace {

std::atomic<Bridge*> currentBridge = nullptr;

// The table follows the order of the alternatives in `Argument`, so an int, index 2, gives "I".
const char* typeCode(const Argument& value) {
    constexpr std::array<const char*, std::variant_size_v<Argument>> kCodes = {"V", "Z", "I", "F",
                                                                               "Ljava/lang/String;"};
    return kCodes.at(value.index());
}

}  // namespace

void setBridge(Bridge* bridge) { currentBridge = bridge; }

Argument invokeStatic(std::string classPath, std::string method, std::vector<Argument> arguments, Argument result) {
    Bridge* bridge = currentBridge;
    if (!bridge) return result;

    Call call{std::move(classPath), std::move(method), "(", std::move(arguments)};
    // A text and an int with a float result give "(Ljava/lang/String;I)F".
    for (const Argument& argument : call.arguments) call.signature += typeCode(argument);
    call.signature += ')';
    call.signature += typeCode(result);

    std::optional<Argument> answer = bridge->invoke(call);
    if (answer && answer->index() == result.index()) return std::move(*answer);
    logDebug("no answer from {}.{}{}", call.classPath, call.method, call.signature);
    return result;
}

}  // namespace engine::java
