/*
 * Counts the time down in whole seconds: 10:00 is 600, and a tick leaves 599, split into 09:59.
 */
#include "QJ_201802NewExercise/PaperClock.h"

#include <fmt/core.h>

namespace zorbi {

bool PaperClock::tick() {
    if (secondsLeft() == 0) return false;
    const int left = secondsLeft() - 1;
    minute = left / 60;
    second = left % 60;
    return true;
}

std::string PaperClock::timeFormat() const { return fmt::format("{:02}:{:02}", minute, second); }

}  // namespace zorbi
