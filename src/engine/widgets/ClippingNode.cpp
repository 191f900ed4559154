/*
 * Hands the canvas one callback that draws the stencil and one for the subtree; a null stencil
 * clips nothing.
 */
#include "engine/widgets/ClippingNode.h"

#include "engine/render/Canvas.h"

namespace engine {

void ClippingNode::drawSubtree(Canvas& canvas, const Pose& pose) {
    if (!stencil_) return Node::drawSubtree(canvas, pose);
    canvas.clip([&] { stencil_->visit(canvas, pose); }, [&] { Node::drawSubtree(canvas, pose); });
}

}  // namespace engine
