#pragma once

#include <functional>

#include "shared/Screen.h"

namespace zorbi {

/// Offers to continue at the item that was left or to start again. It takes every touch.
class ResumeOverlay final : public ColorLayer {
public:
    /// `itemNumber` counts from 1.
    ResumeOverlay(int itemNumber, std::function<void()> onContinue, std::function<void()> onRestart);
};

}  // namespace zorbi
