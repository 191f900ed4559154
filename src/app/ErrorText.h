#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace zorbi {

/// Where a failure is reported from: `{"QJSC_Lead.cpp", "init"}`. The line is the one that this is written on.
class ErrorSite {
    /// Keeps callers from passing a line number, which would go stale.
    struct NoFurtherArguments {};

public:
    // std::source_location would do, but clang 14 cannot read the one that comes with g++ 12.
    ErrorSite(std::string_view fileName, std::string_view functionName, NoFurtherArguments /*unused*/ = {},
              int callersLine = __builtin_LINE())
        : file(fileName), function(functionName), line(callersLine) {}

    std::string file;
    std::string function;
    int line;
};

/// Replaces the session's error text by `file__function__line__{lesson<<message>>}`.
void setErrorText(const ErrorSite& site, std::string_view message);

/// Shows the session's error text in a box titled "Error", stops all audio and goes back to the host.
void showErrorAndLeave();
void showErrorAndLeave(const ErrorSite& site, std::string_view message);
/// Tells the child that the lesson could not be downloaded, and goes back to the host.
void leaveForLostNetwork();

/// A failure that knows its own place and message. Throw it from any depth of a guarded set-up.
class SetupError : public std::runtime_error {
public:
    SetupError(ErrorSite site, const std::string& message) : std::runtime_error(message), site_(std::move(site)) {}

    const ErrorSite& site() const { return site_; }

private:
    ErrorSite site_;
};

/// Writes the error text of an exception. A `SetupError` speaks for itself; any other is reported from `site`, with
/// `message` or else with what it says.
void setErrorText(const ErrorSite& site, const std::exception& failure, std::string_view message = {});

/// Runs a set-up step. False when it returns false (it has then written the error text itself) or throws.
template <class Step>
[[nodiscard]] bool runGuarded(const ErrorSite& site, Step&& step, std::string_view message = {}) {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Step>>) {
            std::forward<Step>(step)();
            return true;
        } else {
            return std::forward<Step>(step)();
        }
    } catch (const std::exception& failure) {
        setErrorText(site, failure, message);
        return false;
    }
}

/// The factory of every page, test item and game: makes a `T` and runs its public `init(args...)`, which returns
/// nothing or a bool. Null, with the error text written, when that fails.
template <class T, class... Args>
[[nodiscard]] engine::Ref<T> makeGuarded(const ErrorSite& site, Args&&... args) {
    engine::Ref<T> made;
    const bool ready = runGuarded(site, [&] {
        made = engine::make<T>();
        return made->init(std::forward<Args>(args)...);
    });
    return ready ? made : nullptr;
}

}  // namespace zorbi
