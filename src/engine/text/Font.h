#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/FontFace.h"

namespace engine {

/// A face, and the system faces that stand in for the characters that it lacks.
class Font {
public:
    /// The font file that the search paths give for the name; otherwise the system's sans-serif font, in bold where
    /// the name asks for a heavy one. A font lasts as long as the process.
    static const Font& named(const std::string& name);

    const Glyph& glyph(char32_t character) const;

private:
    explicit Font(std::vector<const FontFace*> faces);
    Glyph lookUp(char32_t character) const;

    std::vector<const FontFace*> faces_;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
