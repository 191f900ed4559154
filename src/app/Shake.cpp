/*
 * Moves a node to a random offset from its starting place each frame; the offsets do not add up,
 * so the node cannot drift away.
 */
#include "app/Shake.h"

#include "shared/Screen.h"

namespace zorbi {

float fgRangeRand(float min, float max) { return min + (max - min) * static_cast<float>(randomFraction()); }

std::unique_ptr<Shake> Shake::create(float duration, float strength) { return create(duration, strength, strength); }

std::unique_ptr<Shake> Shake::create(float duration, float strengthX, float strengthY) {
    return std::make_unique<Shake>(duration, Vec2{strengthX, strengthY});
}

std::unique_ptr<Shake> Shake::clone() const { return std::make_unique<Shake>(duration(), strength_); }
// Negative strength only swaps the ends of the random range, so the reverse shakes just as widely.
std::unique_ptr<Shake> Shake::reverse() const { return std::make_unique<Shake>(duration(), -strength_); }

void Shake::begin(Node& node) { start_ = node.position(); }

void Shake::step(Node& node, float /*fraction*/) {
    node.setPosition(start_ + Vec2{fgRangeRand(-strength_.x, strength_.x), fgRangeRand(-strength_.y, strength_.y)});
}

void shakeInPlace(Node& node) {
    // The place is read now, before the first jitter, so the final step restores it exactly.
    node.run(act::sequence(Shake::create(kShakeTime, kShakeStrength), act::place(node.position())));
}

}  // namespace zorbi
