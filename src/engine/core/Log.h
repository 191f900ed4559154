#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Error };

/// One line under a tag, as the system log takes it.
void writeLog(LogLevel level, std::string_view tag, std::string_view line);

/// Sends the log elsewhere. An empty sink restores the default: errors go to the standard error stream, and so do
/// debug lines when ZORBI_LOG is set in the environment.
void setLogSink(std::function<void(LogLevel, std::string_view tag, std::string_view line)> sink);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Debug, "engine", fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, "engine", fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
