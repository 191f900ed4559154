/*
 * Opens font files through FreeType, measures their glyphs and turns them into grey pictures. A
 * file is first checked for being whole, then opened, and kept under its path for the rest of the
 * run. Measures are in fractions of the em and hold for any size, while a picture is made for one
 * pixel size. Both go through the same FreeType face, whose glyph slot each load overwrites, so
 * results are copied out at once.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <fstream>
#include <map>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Reads a big-endian number: the bytes 1 and 2 give 1 * 256 + 2 = 258. Bytes past the end are left
// out, but the offset itself must not lie beyond the end, or substr throws.
std::uint64_t numberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint64_t number = 0;
    for (const char byte : bytes.substr(offset, length)) number = number << 8U | static_cast<std::uint8_t>(byte);
    return number;
}

/// Whether the tables that the file lists all lie inside it. FreeType opens a font file that is cut short, and gives
/// the letters whose shapes are missing as blanks of the right width.
bool hasWholeTables(const std::string& path) {
    std::error_code error;
    const std::uintmax_t fileSize = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (error || !file) return false;
    const auto read = [&file](std::uint64_t offset, std::size_t length) {
        std::string bytes(length, '\0');
        file.seekg(static_cast<std::streamoff>(offset));
        file.read(bytes.data(), static_cast<std::streamsize>(length));
        // A read that meets the end of the file gives back only the bytes it got, and callers
        // notice by the length. The clear() after it is needed because a failed stream would
        // refuse the next read.
        bytes.resize(file ? length : static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
        file.clear();
        return bytes;
    };

    using namespace std::string_view_literals;
    // A collection lists its fonts first; the first is the one in use.
    const std::uint64_t directory = read(0, 4) == "ttcf" ? numberAt(read(12, 4), 0, 4) : 0;
    const std::string header = read(directory, 12);
    const std::string_view version = std::string_view(header).substr(0, 4);
    // Other kinds of font file are left to FreeType.
    if (version != "\0\1\0\0"sv && version != "OTTO" && version != "true") return true;

    constexpr std::size_t kRecordSize = 16;
    const std::uint64_t count = numberAt(header, 4, 2);
    const std::string records = read(directory + 12, count * kRecordSize);
    if (records.size() != count * kRecordSize) return false;
    for (std::size_t record = 0; record < records.size(); record += kRecordSize) {
        // A record holds the table's offset at byte 8 and its length at 12. A table at 1000 with
        // 500 bytes needs a file of at least 1500. The sum of two 32-bit numbers cannot overflow
        // in 64 bits.
        if (numberAt(records, record + 8, 4) + numberAt(records, record + 12, 4) > fileSize) return false;
    }
    return true;
}

FT_Face openUsable(const std::string& path) {
    // One library serves all the faces and is never closed, since the faces kept by open() depend
    // on it.
    static FT_Library library = nullptr;
    if (!library && FT_Init_FreeType(&library) != 0) return nullptr;
    if (!hasWholeTables(path)) return nullptr;
    FT_Face face = nullptr;
    // Index 0 is the first font of a collection, the same one whose tables were checked.
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) return nullptr;
    // The later code needs all three: outlines to draw at any size, an em to divide by, and a
    // Unicode map so that characters can be looked up by their code point.
    if (FT_IS_SCALABLE(face) && face->units_per_EM > 0 && FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0)
        return face;
    FT_Done_Face(face);
    return nullptr;
}

}  // namespace

const FontFace* FontFace::open(const std::string& path) {
    // Never destroyed, because labels may outlive any static object.
    static auto& faces = *new std::map<std::string, FontFace>;
    // Only faces that opened are stored, so a path that failed is tried and logged again at the
    // next call. Entries do not move in the map, which keeps the returned pointers good.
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
    // FreeType gives index 0 for a character that the face lacks. The empty result sends Font on
    // to its next face.
    return index == 0 ? std::nullopt : measure(index);
}

Glyph FontFace::missingGlyph() const { return measure(0).value_or(Glyph{}); }

std::optional<Glyph> FontFace::measure(unsigned index) const {
    // Unscaled, so the metrics come in font units. With 2048 units to the em, an advance of 1024
    // becomes 0.5, to be multiplied by the size in use.
    if (FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE) != 0) return std::nullopt;
    const FT_Glyph_Metrics& metrics = face_->glyph->metrics;
    const auto em = [this](FT_Pos units) {
        return static_cast<float>(units) / static_cast<float>(face_->units_per_EM);
    };
    // A glyph without ink, such as a space, has no face but still has its advance.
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
    // The copy below takes one byte for a pixel, which holds for the grey mode.
    if (source.pixel_mode != FT_PIXEL_MODE_GRAY) return {};
    GlyphBitmap bitmap{.width = static_cast<int>(source.width),
                       .height = static_cast<int>(source.rows),
                       .left = face_->glyph->bitmap_left,
                       .top = face_->glyph->bitmap_top};
    for (std::ptrdiff_t row = 0; row < bitmap.height; ++row) {
        // Rows lie `pitch` bytes apart, which may be more than the width. With a width of 5 and a
        // pitch of 8, three bytes are skipped after each row, so coverage holds exactly width
        // times height bytes.
        const unsigned char* first = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
    }
    return bitmap;
}

}  // namespace engine
