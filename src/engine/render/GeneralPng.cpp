#include "engine/render/GeneralPng.h"

#include <libdeflate.h>
#include <spng.h>

#include <array>
#include <memory>
#include <string>

#include "engine/render/PictureHeader.h"

namespace engine {
namespace {

using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

/// Once the other chunks are gone, the library keeps only a palette and tRNS, of 768 and 256 bytes at most. The image
/// data is not held to these.
constexpr std::size_t kLongestKeptChunk = 4 * 1024;
constexpr std::size_t kKeptBytes = 64 * 1024;

/// The library stops reading once it has every row, so it would pass a stream that holds more, or one whose checksum
/// is wrong after the last row.
bool holdsExactlyItsRows(const PngFile& png) {
    const auto stored = std::make_unique_for_overwrite<std::uint8_t[]>(png.storedSize);
    return png.inflate(stored.get());
}

/// Only the low bits of a colour key count in a picture of fewer than 16 bits, but the library compares all 16.
std::string withKeyMasked(std::string_view chunk, std::uint32_t depth) {
    std::string data(chunk.substr(8, chunk.size() - 12));
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        data[i] = 0;
        data[i + 1] = static_cast<char>(static_cast<std::uint8_t>(data[i + 1]) & ((1U << depth) - 1));
    }
    const std::string body = "tRNS" + data;
    const std::uint32_t checksum = libdeflate_crc32(0, body.data(), body.size());
    std::string masked(chunk.substr(0, 4));
    masked += body;
    for (const unsigned shift : {24U, 16U, 8U, 0U}) masked += static_cast<char>(checksum >> shift);
    return masked;
}

/// The chunks that make the pixels, and no others, so that the library spends nothing on texts, colour profiles and
/// the like, however large or broken. The chunks have been checked.
std::string pixelChunksOf(std::string_view bytes, const PngFile& png) {
    const bool keyNeedsMask = png.colourType != PngFile::Palette && png.bitDepth < 16;
    std::string kept(PngFile::kSignature);
    for (std::string_view rest = bytes.substr(PngFile::kSignature.size());;) {
        const std::string_view type = rest.substr(4, 4);
        const std::string_view chunk = rest.substr(0, 12 + bigEndian(rest, 0, 4));
        if (type == "tRNS" && keyNeedsMask) {
            kept += withKeyMasked(chunk, png.bitDepth);
        } else if (type == "IHDR" || type == "PLTE" || type == "tRNS" || type == "IDAT" || type == "IEND") {
            kept += chunk;
        }
        if (type == "IEND") return kept;
        rest.remove_prefix(chunk.size());
    }
}

Context contextFor(const std::string& png) {
    Context context(spng_ctx_new(0), spng_ctx_free);
    spng_ctx* decoder = context.get();
    const bool ready = decoder && spng_set_image_limits(decoder, Image::kMaxSide, Image::kMaxSide) == 0 &&
                       spng_set_chunk_limits(decoder, kLongestKeptChunk, kKeptBytes) == 0 &&
                       spng_set_crc_action(decoder, SPNG_CRC_ERROR, SPNG_CRC_ERROR) == 0 &&
                       spng_set_png_buffer(decoder, png.data(), png.size()) == 0;
    if (!ready) context.reset();
    return context;
}

/// The library paints an index past the palette's end black, where the format calls it an error, and misplaces the
/// indices of an interlaced picture of fewer than 8 bits unless it gives them one stored line at a time. So the
/// indices are looked up here.
bool decodeIndices(spng_ctx* decoder, const PngFile& png, std::vector<Color>& pixels) {
    spng_plte palette{};
    if (spng_decode_image(decoder, nullptr, 0, SPNG_FMT_PNG, SPNG_DECODE_PROGRESSIVE) != 0 ||
        spng_get_plte(decoder, &palette) != 0) {
        return false;
    }
    spng_trns alphas{};
    const bool hasAlphas = spng_get_trns(decoder, &alphas) == 0;
    std::array<Color, 256> colours{};
    for (std::uint32_t i = 0; i < palette.n_entries; ++i) {
        const spng_plte_entry& entry = palette.entries[i];
        const bool clear = hasAlphas && i < alphas.n_type3_entries;
        colours[i] = {entry.red, entry.green, entry.blue, clear ? alphas.type3_alpha[i] : std::uint8_t{255}};
    }

    const std::uint32_t depth = png.bitDepth;
    const std::uint32_t mask = (1U << depth) - 1;
    std::vector<std::uint8_t> line((std::size_t{png.width} * depth + 7) / 8);
    for (int status = 0; status != SPNG_EOI;) {
        spng_row_info row{};
        if (spng_get_row_info(decoder, &row) != 0) return false;
        status = spng_decode_scanline(decoder, line.data(), line.size());
        if (status != 0 && status != SPNG_EOI) return false;
        const InterlacePass pass = png.interlaced ? kInterlacePasses[row.pass] : InterlacePass{0, 0, 1, 1};
        Color* target = pixels.data() + std::size_t{row.row_num} * png.width + pass.firstColumn;
        for (std::uint32_t x = 0; x < pass.columnsOf(png.width); ++x) {
            const std::size_t bit = std::size_t{x} * depth;
            const std::uint32_t index = line[bit / 8] >> (8 - depth - bit % 8) & mask;
            if (index >= palette.n_entries) return false;
            target[std::size_t{x} * pass.columnStep] = colours[index];
        }
    }
    return true;
}

}  // namespace

DecodedPng decodeGeneralPng(std::string_view bytes, Alpha alpha) {
    using enum DecodedPng::Outcome;
    const auto png = PngFile::read(bytes);
    if (!png || png->hasUnknownCriticalChunk || !holdsExactlyItsRows(*png)) return {Damaged};

    const std::string pixelChunks = pixelChunksOf(bytes, *png);
    const Context context = contextFor(pixelChunks);
    std::vector<Color> pixels(std::size_t{png->width} * png->height);
    // In the other kinds the library reduces 16-bit samples to their high byte, scales smaller ones up exactly, and
    // compares a colour key with the whole sample.
    const bool decoded =
        context && (png->colourType == PngFile::Palette
                        ? decodeIndices(context.get(), *png, pixels)
                        : spng_decode_image(context.get(), pixels.data(), pixels.size() * sizeof(Color), SPNG_FMT_RGBA8,
                                            SPNG_DECODE_TRNS) == 0);
    if (!decoded) return {Damaged};
    if (alpha == Alpha::Premultiplied) premultiply(pixels);
    return {Decoded, std::move(pixels)};
}

}  // namespace engine
