#pragma once

#include "support/FakeHost.h"
#include "system/restless/Dice.h"

namespace restless {

/// Keeps changing how the fake host answers: late, with no voice, with failures, and once more at any later time.
class UnreliableHost {
public:
    UnreliableHost(testing_support::FakeHost& host, Dice& dice);

    /// Reports a download that is there already, takes its time or is cut off.
    void download();
    /// Rolls how the coming requests turn out, and may repeat an answer.
    void waver();
    /// From now on it answers promptly and once.
    void settle();
    bool repeatsAnswers() const { return repeatChance_ > 0; }

private:
    double delay(double usual);
    void repeatAnAnswer();

    testing_support::FakeHost& host_;
    Dice& dice_;
    double lateChance_;
    double failChance_;
    double repeatChance_;
};

}  // namespace restless
