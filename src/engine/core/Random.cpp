/*
 * Supplies the time and random numbers. The clock is the system's until a stepped time is set, and
 * seeding reads that same clock, so a replayed run can draw the same numbers.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

std::optional<double> steppedClockMs;

/// Some 290 million years either side of 1970: every time that a clock can mean, and safe to convert.
constexpr double kFarthestMs = 9e18;

}  // namespace

std::int64_t wallClockMs() {
    // Clamped first, since converting a double outside the integer's range is undefined.
    if (steppedClockMs) return static_cast<std::int64_t>(std::clamp(*steppedClockMs, -kFarthestMs, kFarthestMs));
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

void setWallClock(std::optional<std::int64_t> ms) { steppedClockMs = ms; }

void advanceWallClock(double seconds) {
    // The system's clock is left alone, and time never runs backwards; 0.5 seconds adds 500 ms.
    if (steppedClockMs && std::isfinite(seconds) && seconds > 0) {
        *steppedClockMs = std::min(*steppedClockMs + seconds * 1000, kFarthestMs);
    }
}

void seedRandomFromMilliseconds() { srand48(static_cast<std::uint32_t>(wallClockMs())); }
void seedRandomFromSeconds() { srand48(wallClockMs() / 1000); }
long randomNumber() { return lrand48(); }
// A count of zero returns early, which avoids dividing by zero and draws no number.
std::size_t randomIndex(std::size_t count) { return count == 0 ? 0 : static_cast<std::size_t>(lrand48()) % count; }
double randomFraction() { return static_cast<double>(lrand48()) / 2147483648.0; }

}  // namespace engine
