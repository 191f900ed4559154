#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Makes a node fly under its scene's gravity. Bodies never collide.
class CircleBody final : public Object {
public:
    /// The node holds the body until it is removed.
    static Ref<CircleBody> attach(Node& node, float radius, float density);
    explicit CircleBody(float mass) : mass_(mass) {}

    void applyImpulse(Vec2 impulse);
    /// Radians a second, anticlockwise.
    void setAngularVelocity(float velocity) { angularVelocity_ = velocity; }
    /// A disabled body leaves its node where it is.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    Vec2 velocity() const { return velocity_; }

private:
    void move(Node& node, float seconds);

    float mass_;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    bool enabled_ = true;
};

}  // namespace engine
