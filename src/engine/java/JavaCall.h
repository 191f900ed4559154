#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine::java {

/// An argument or a result; a method without a result gives `std::monostate`. Texts are UTF-8.
using Argument = std::variant<std::monostate, bool, int, float, std::string>;

struct Call {
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<Argument> arguments;
};

/// Whoever answers static calls: the virtual machine, or a fake in tests.
class Bridge {
public:
    virtual ~Bridge() = default;
    /// Nothing when the class or method is missing, or the method threw.
    virtual std::optional<Argument> invoke(const Call& call) = 0;
};

/// Not owned. Without a bridge every method counts as missing.
void setBridge(Bridge* bridge);

/// Calls a method whose signature follows from the types of the arguments and of `result`, which is also what a
/// missing method gives.
Argument invokeStatic(std::string classPath, std::string method, std::vector<Argument> arguments, Argument result);

/// `callStatic<float>("a/b/Player", "length", path)`. A missing method gives 0, false or the empty text.
template <class Result = void, class... Args>
Result callStatic(std::string classPath, std::string method, const Args&... args) {
    if constexpr (std::is_void_v<Result>) {
        invokeStatic(std::move(classPath), std::move(method), {Argument(args)...}, {});
    } else {
        return std::get<Result>(invokeStatic(std::move(classPath), std::move(method), {Argument(args)...}, Result{}));
    }
}

}  // namespace engine::java
