#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/TextStyle.h"

namespace engine {

/// Where each character of a text goes, from the text's lower left corner.
struct TextLayout {
    struct Letter {
        const Glyph* glyph = nullptr;
        Vec2 pen;
    };

    std::vector<Letter> letters;  ///< One for each character.
    Size size;
    int lineCount = 0;  ///< An empty text has none.
};

TextLayout layOutText(std::u32string_view text, const Font& font, const TextStyle& style, float lineHeight);

}  // namespace engine
