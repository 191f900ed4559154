#pragma once

#include <optional>

#include "homework/QJ_HWBaseLayer.h"
#include "homework/letters/WriteLetters.h"

namespace zorbi {

/// A letter to trace: its capital, its small form, or one after the other. The last of them earns the star.
class WriteLettersFather : public QJ_HWBaseLayer {
public:
    static Ref<WriteLettersFather> createLayer(const ValueMap& question, bool demonstrateFirst, float delay);
    explicit WriteLettersFather(bool demonstrateFirst) : demonstrateFirst_(demonstrateFirst) {}

private:
    void initView(const ValueMap& question) override;
    void addLetter(LetterForm form, float delay, float x);
    void slideSmallLetterIn();

    bool demonstrateFirst_;
    Ref<WriteLetters> letter_;
    /// The small letter of a pair, while the capital is on screen.
    std::optional<LetterForm> following_;
};

}  // namespace zorbi
