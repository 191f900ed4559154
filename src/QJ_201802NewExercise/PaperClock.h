#pragma once

#include <string>

namespace zorbi {

/// The time that is left for the whole paper.
struct PaperClock {
    int minute = 0;
    int second = 0;

    int secondsLeft() const { return minute * 60 + second; }
    /// Takes a second off. False when there was none left, so 00:00 is shown for one tick before the time is over.
    bool tick();
    /// "09:59".
    std::string timeFormat() const;
};

}  // namespace zorbi
