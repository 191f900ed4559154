/*
 * Counts milliseconds from its construction on a clock that never runs backwards; assigning a new
 * one restarts it.
 */
#pragma once

#include <chrono>

namespace bench {

class Stopwatch {
public:
    double milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_ = Clock::now();
};

}  // namespace bench
