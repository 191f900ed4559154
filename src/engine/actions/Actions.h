#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Animation.h"

/// The actions, by name: `node.run(act::sequence(act::fadeIn(0.1F), act::delay(2), [this] { next(); }))`.
/// Times are seconds. Every action starts from the value that the node has when its turn comes.
namespace engine::act {

// Instant actions.
ActionPtr call(std::function<void()> callback);
ActionPtr place(Vec2 position);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

IntervalPtr delay(float seconds);
IntervalPtr moveTo(float seconds, Vec2 position);
/// Adds up with other moves of the same node.
IntervalPtr moveBy(float seconds, Vec2 offset);
IntervalPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
IntervalPtr scaleTo(float seconds, float scale);
IntervalPtr scaleTo(float seconds, float scaleX, float scaleY);
/// Takes the shorter way round.
IntervalPtr rotateTo(float seconds, float degrees);
IntervalPtr rotateBy(float seconds, float degrees);
IntervalPtr fadeTo(float seconds, int opacity);
IntervalPtr fadeIn(float seconds);
IntervalPtr fadeOut(float seconds);
IntervalPtr tintTo(float seconds, Color color);
IntervalPtr blink(float seconds, int times);
/// Turns the node about the vertical axis through its anchor, like a card.
IntervalPtr orbit(float seconds, float fromDegrees, float byDegrees);
/// For a sprite.
IntervalPtr animate(Animation animation);
/// For a progress timer.
IntervalPtr progressTo(float seconds, float percent);
IntervalPtr progressFromTo(float seconds, float fromPercent, float toPercent);

/// Overshoots the end a little and comes back.
IntervalPtr easeBackOut(IntervalPtr action);
/// Backs away a little before it sets off.
IntervalPtr easeBackIn(IntervalPtr action);

ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);
ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr together(std::vector<ActionPtr> parts);

namespace detail {
template <class... Steps>
std::vector<ActionPtr> list(Steps... steps) {
    std::vector<ActionPtr> actions;
    const auto append = [&actions]<class Step>(Step& step) {
        if constexpr (std::is_invocable_v<Step>) {
            actions.push_back(call(std::move(step)));
        } else {
            actions.push_back(std::move(step));
        }
    };
    (append(steps), ...);
    return actions;
}
}  // namespace detail

/// One after another. A step is an action or a plain callback.
template <class... Steps>
ActionPtr sequence(Steps... steps) {
    return sequence(detail::list(std::move(steps)...));
}

/// Side by side, until the longest is done.
template <class... Parts>
ActionPtr together(Parts... parts) {
    return together(detail::list(std::move(parts)...));
}

}  // namespace engine::act
