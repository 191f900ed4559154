#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace engine {

/// Milliseconds since 1970.
std::int64_t wallClockMs();
/// Sets the wall clock, which then moves with the frames alone, so that a run can be replayed. Nothing restores the
/// system's clock.
void setWallClock(std::optional<std::int64_t> ms);
void advanceWallClock(double seconds);

// The process-wide 48-bit generator.
void seedRandomFromMilliseconds();
void seedRandomFromSeconds();
/// 0 to 2^31 - 1.
long randomNumber();
/// 0 to count - 1; 0 when there is nothing to choose from.
std::size_t randomIndex(std::size_t count);
/// At least 0 and below 1.
double randomFraction();

/// Swaps each element from the second on with one at or before it.
template <class List>
void shuffleList(List& list) {
    for (std::size_t i = 1; i < list.size(); ++i) std::swap(list[i], list[randomIndex(i + 1)]);
}

}  // namespace engine
