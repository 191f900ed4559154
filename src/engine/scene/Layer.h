#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node of the visible size that is placed by its corner and scales about its centre.
class Layer : public Node {
public:
    static Ref<Layer> create() { return make<Layer>(); }
    Layer();
};

/// A layer filled with one colour, whose alpha becomes the layer's opacity.
class ColorLayer : public Layer {
public:
    static Ref<ColorLayer> create(Color color) { return make<ColorLayer>(color); }
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

protected:
    void draw(Canvas& canvas, const Pose& pose) override;
};

/// The root of what is on stage.
class Scene : public Layer {
public:
    static Ref<Scene> create() { return make<Scene>(); }
    /// A scene whose balls fly and fall.
    static Ref<Scene> createWithPhysics(Vec2 gravity);

    /// Nothing in a scene without a physics world.
    std::optional<Vec2> gravity() const { return gravity_; }

private:
    std::optional<Vec2> gravity_;
};

}  // namespace engine
