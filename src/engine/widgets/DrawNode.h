#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// A drawing made of thick lines with round ends.
class DrawNode : public Node {
public:
    struct Segment {
        Vec2 from;
        Vec2 to;
        float radius;
        Color color;
    };

    static Ref<DrawNode> create() { return make<DrawNode>(); }

    void drawSegment(Vec2 from, Vec2 to, float radius, Color color) { segments_.push_back({from, to, radius, color}); }
    void clear() { segments_.clear(); }
    const std::vector<Segment>& segments() const { return segments_; }

protected:
    void draw(Canvas& canvas, const Pose& pose) override;

private:
    std::vector<Segment> segments_;
};

}  // namespace engine
