#pragma once

#include <algorithm>

namespace zorbi {

/// The pass mark of a spoken try. It drops with each failure, so that a child who struggles still gets through.
struct SpeechPassRule {
    static constexpr int kFirstMark = 65;
    static constexpr int kStep = 10;
    /// After this many failures the item or line moves on without a star.
    static constexpr int kTries = 3;

    /// 0, 10 or 20: what the score board is told, so that its colour agrees with the verdict.
    static constexpr int deduction(int failedTries) { return kStep * std::clamp(failedTries, 0, kTries - 1); }
    static constexpr int mark(int failedTries) { return kFirstMark - deduction(failedTries); }
    static constexpr bool passes(float score, int failedTries) {
        return score >= static_cast<float>(mark(failedTries));
    }
};

}  // namespace zorbi
