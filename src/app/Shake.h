#pragma once

#include <memory>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace zorbi {

/// How every page shakes a wrong answer.
inline constexpr float kShakeTime = 0.7F;
inline constexpr float kShakeStrength = 5;

/// A random number from `min` to `max`, both included.
float fgRangeRand(float min, float max);

/// Jitters a node around the place where it stood at the start, and leaves it where the last frame put it.
class Shake final : public engine::IntervalAction {
public:
    static std::unique_ptr<Shake> create(float duration, float strength);
    static std::unique_ptr<Shake> create(float duration, float strengthX, float strengthY);
    Shake(float duration, engine::Vec2 strength) : IntervalAction(duration), strength_(strength) {}

    std::unique_ptr<Shake> clone() const;
    std::unique_ptr<Shake> reverse() const;

private:
    void begin(engine::Node& node) override;
    void step(engine::Node& node, float fraction) override;

    engine::Vec2 strength_;
    engine::Vec2 start_;
};

/// The shake of a wrong answer, after which the node stands where it stands now.
void shakeInPlace(engine::Node& node);

}  // namespace zorbi
