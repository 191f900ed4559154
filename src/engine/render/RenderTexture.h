#pragma once

#include <initializer_list>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Draws the nodes in order, each at its own position, into a new texture that starts transparent. The picture comes
/// out upside down and outlives the nodes.
Ref<Texture> renderToTexture(Size size, std::initializer_list<Node*> nodes);

}  // namespace engine
