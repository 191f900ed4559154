#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where the stencil is not fully transparent. The stencil is placed like a child.
class ClippingNode : public Node {
public:
    static Ref<ClippingNode> create(Ref<Node> stencil) { return make<ClippingNode>(std::move(stencil)); }
    explicit ClippingNode(Ref<Node> stencil) : stencil_(std::move(stencil)) {}

protected:
    void drawSubtree(Canvas& canvas, const Pose& pose) override;

private:
    Ref<Node> stencil_;
};

}  // namespace engine
