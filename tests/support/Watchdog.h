#pragma once

#include <sys/time.h>

namespace testing_support {

/// Ends the process with a signal after that much more processor time, so that a hang is a failure. 0 calls it off.
inline void limitProcessorTime(int seconds) {
    const itimerval limit{.it_value = {.tv_sec = seconds}};
    setitimer(ITIMER_VIRTUAL, &limit, nullptr);
}

}  // namespace testing_support
