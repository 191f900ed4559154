#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

struct FT_FaceRec_;

namespace engine {

class FontFace;

/// A letter's shape in one face. Its measures are for a font size of 1.
struct Glyph {
    const FontFace* face = nullptr;  ///< Null when there is nothing to draw.
    unsigned index = 0;
    float advance = 0;
    Rect ink;  ///< From the pen, which is on the baseline.
};

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen to the top left corner, with y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;  ///< Top row first.
};

/// One font file.
class FontFace {
public:
    /// Null, and a log line, unless the file is a scalable Unicode font. A face lasts as long as the process.
    static const FontFace* open(const std::string& path);

    /// Nothing when the face lacks the character.
    std::optional<Glyph> find(char32_t character) const;
    /// The sign for a character that no face has.
    Glyph missingGlyph() const;
    /// Empty for a damaged glyph.
    GlyphBitmap rasterise(unsigned index, int pixelSize) const;

private:
    explicit FontFace(FT_FaceRec_* face) : face_(face) {}
    std::optional<Glyph> measure(unsigned index) const;

    FT_FaceRec_* face_;
};

}  // namespace engine
