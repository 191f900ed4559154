/*
 * Collects the nodes' drawing in a canvas of whole pixels and has the view turn it into an image;
 * without a view, the image is made from the canvas's area alone.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Negative lengths and NaN give 0; 99.7 gives 99.
float wholePixels(float length) { return length > 0 ? std::min<float>(std::floor(length), Image::kMaxSide) : 0; }

}  // namespace

Ref<Texture> renderToTexture(Size size, std::initializer_list<Node*> nodes) {
    Canvas canvas({wholePixels(size.width), wholePixels(size.height)});
    for (Node* node : nodes) {
        if (node) node->visit(canvas, {});
    }
    View* view = Director::get().view();
    return make<Texture>(view ? view->renderToImage(canvas) : Image(canvas.area()));
}

}  // namespace engine
