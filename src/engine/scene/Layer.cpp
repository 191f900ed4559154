/*
 * Builds layers to the visible size at the moment of construction; later changes of view or design
 * size do not resize them.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    Node::setSize(visibleSize());
    setAnchor(anchor::centre);
    setPlacedByCorner(true);
}

ColorLayer::ColorLayer(Color color) : ColorLayer(color, visibleSize()) {}

ColorLayer::ColorLayer(Color color, Size size) {
    // Replaces the visible size that the Layer constructor has just set.
    Node::setSize(size);
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(Canvas& canvas, const Pose& pose) { canvas.fill(pose.transform, Rect::of(size()), pose.tint); }

Ref<Scene> Scene::createWithPhysics(Vec2 gravity) {
    auto scene = create();
    scene->gravity_ = gravity;
    return scene;
}

}  // namespace engine
