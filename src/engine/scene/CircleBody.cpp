/*
 * Moves a node along a ballistic path from a frame timer, whose callback shares ownership of the
 * body; mass is density times the circle's area.
 */
#include "engine/scene/CircleBody.h"

#include <numbers>

#include "engine/scene/Director.h"

namespace engine {

Ref<CircleBody> CircleBody::attach(Node& node, float radius, float density) {
    auto body = make<CircleBody>(density * std::numbers::pi_v<float> * radius * radius);
    node.startFrameTimer("engine.body", [body, &node](float seconds) { body->move(node, seconds); });
    return body;
}

void CircleBody::applyImpulse(Vec2 impulse) {
    if (mass_ > 0) velocity_ += impulse / mass_;
}

void CircleBody::move(Node& node, float seconds) {
    const auto gravity = Director::get().runningScene()->gravity();
    if (!enabled_ || !gravity) return;
    // Exact for constant gravity: from rest, -100 over 1 second moves the node by -50. It needs
    // the old velocity, so that is updated last.
    node.setPosition(node.position() + (velocity_ + *gravity * (seconds / 2)) * seconds);
    node.setRotation(node.rotation() - toDegrees(angularVelocity_ * seconds));
    velocity_ += *gravity * seconds;
}

}  // namespace engine
