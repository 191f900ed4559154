/*
 * Collects segments that are drawn at every draw() until clear() empties the list.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A drawing made of thick lines with round ends and smooth edges.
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
    Texture& brushOf(float radius);

    std::vector<Segment> segments_;
    // Kept when the segments are cleared. The key is the radius after draw() caps it, so radii of
    // 1500 and 2000 share the brush for 1024.
    std::map<float, Ref<Texture>> brushes_;
};

}  // namespace engine
