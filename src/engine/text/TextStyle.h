#pragma once

#include <string>

#include "engine/core/Color.h"

namespace engine {

enum class Align { Left, Centre, Right };

struct TextStyle {
    /// A font file or a system font's name. An unknown one falls back, and Chinese shows under every name.
    std::string font;
    float size = 12;
    Color color = kWhite;
    Align align = Align::Left;
    /// 0 does not wrap.
    float wrapWidth = 0;
    /// Lines also break where there is no blank.
    bool breaksInWords = false;
};

}  // namespace engine
