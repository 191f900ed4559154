/*
 * Turns frame times into the fraction that an interval action's `step` receives, and tells when an
 * action has been interrupted.
 */
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {

bool ActionContext::isInterrupted() const { return state_ != State::Running || Director::get().isSceneLeaving(); }

void IntervalAction::start(Node& node) {
    elapsed_ = 0;
    begin(node);
}

std::optional<double> IntervalAction::advance(ActionContext& context, double seconds) {
    const double length = duration_ > 0 ? duration_ : 0.0;  // A length that is no number counts as 0 too.
    elapsed_ += seconds;
    if (elapsed_ + kTimeTolerance >= length) {
        // Skips the easing, so the end value is exact. At length 0.5, 0.53 elapsed hands back
        // 0.03.
        step(context.node(), 1);
        return std::max(0.0, elapsed_ - length);
    }
    const auto fraction = static_cast<float>(elapsed_ / length);
    step(context.node(), easing_ ? easing_(fraction) : fraction);
    return std::nullopt;
}

}  // namespace engine
