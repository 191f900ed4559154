#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A box of one colour with round corners, for the engine's own parts, which cannot count on any picture file.
/// Anchored at its centre.
class RoundedBox : public Node {
public:
    /// The corners never take more than half of the shorter side.
    RoundedBox(Size size, float radius, Color color);

protected:
    void draw(Canvas& canvas, const Pose& pose) override;

private:
    float radius_;
};

}  // namespace engine
