#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

FT_Face openUsable(const std::string& path) {
    static FT_Library library = nullptr;
    if (!library && FT_Init_FreeType(&library) != 0) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) return nullptr;
    if (FT_IS_SCALABLE(face) && face->units_per_EM > 0 && FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0)
        return face;
    FT_Done_Face(face);
    return nullptr;
}

}  // namespace

const FontFace* FontFace::open(const std::string& path) {
    // Never destroyed, because labels may outlive any static object.
    static auto& faces = *new std::map<std::string, FontFace>;
    if (const auto known = faces.find(path); known != faces.end()) return &known->second;
    FT_Face face = openUsable(path);
    if (!face) {
        logError("cannot use the font {}", path);
        return nullptr;
    }
    return &faces.emplace(path, FontFace(face)).first->second;
}

std::optional<Glyph> FontFace::find(char32_t character) const {
    const unsigned index = FT_Get_Char_Index(face_, character);
    return index == 0 ? std::nullopt : measure(index);
}

Glyph FontFace::missingGlyph() const { return measure(0).value_or(Glyph{}); }

std::optional<Glyph> FontFace::measure(unsigned index) const {
    if (FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE) != 0) return std::nullopt;
    const FT_Glyph_Metrics& metrics = face_->glyph->metrics;
    const auto em = [this](FT_Pos units) {
        return static_cast<float>(units) / static_cast<float>(face_->units_per_EM);
    };
    return Glyph{.face = metrics.width > 0 && metrics.height > 0 ? this : nullptr,
                 .index = index,
                 .advance = em(metrics.horiAdvance),
                 .ink = {em(metrics.horiBearingX), em(metrics.horiBearingY - metrics.height), em(metrics.width),
                         em(metrics.height)}};
}

GlyphBitmap FontFace::rasterise(unsigned index, int pixelSize) const {
    // Unhinted, so that the picture matches the measures at every scale.
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const FT_Bitmap& source = face_->glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_GRAY) return {};
    GlyphBitmap bitmap{.width = static_cast<int>(source.width),
                       .height = static_cast<int>(source.rows),
                       .left = face_->glyph->bitmap_left,
                       .top = face_->glyph->bitmap_top};
    for (std::ptrdiff_t row = 0; row < bitmap.height; ++row) {
        const unsigned char* first = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
    }
    return bitmap;
}

}  // namespace engine
