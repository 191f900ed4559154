/*
 * Passes each log line to the installed sink, or to standard error when there is none.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

auto& currentSink() {
    // Never destroyed: destructors may still log while the process ends.
    static auto* sink = new std::function<void(LogLevel, std::string_view, std::string_view)>;
    return *sink;
}

}  // namespace

void writeLog(LogLevel level, std::string_view tag, std::string_view line) {
    // Read once, at the first line logged; later changes to the environment have no effect.
    static const bool verbose = std::getenv("ZORBI_LOG") != nullptr;
    // A sink gets debug lines too, whatever the variable says.
    if (currentSink()) {
        currentSink()(level, tag, line);
    } else if (level == LogLevel::Error || verbose) {
        std::fputs(fmt::format("[{}] {}\n", tag, line).c_str(), stderr);
    }
}

void setLogSink(std::function<void(LogLevel, std::string_view, std::string_view)> sink) {
    currentSink() = std::move(sink);
}

}  // namespace engine
