#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace engine {

struct Animation {
    std::vector<SpriteFrame> frames;
    float frameTime = 0;
    /// Ends on the picture that the sprite showed before.
    bool restores = false;
};

}  // namespace engine
