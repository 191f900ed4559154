/*
 * Walks a PNG from its signature to its end chunk, checking the form and checksum of each chunk
 * and collecting views of the image data. The size that the header claims is then weighed against
 * the amount of compressed data. Unpacking is a separate step, which joins the collected pieces
 * and fills a buffer that the caller provides. The views point into the caller's bytes, which must
 * therefore outlive the PngFile.
 */
#include "engine/render/PngFile.h"

#include <libdeflate.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>

#include "engine/render/PictureHeader.h"

namespace engine {
namespace {

constexpr std::size_t kChunkFrame = 12;  // Length, type and checksum.
// The largest chunk length, width or height that a PNG may state: 2^31 - 1.
constexpr std::uint32_t kLongest = 0x7FFFFFFF;

/// Deflate spends at least two bits on a copy of 258 bytes, so no byte of a stream gives more than 1032. The margin
/// is for the last few bytes of a picture too small for that to matter.
constexpr std::uint64_t kMostInflated = 1032;
constexpr std::uint64_t kMargin = 1024;

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

/// A chunk whose type begins with a capital cannot be skipped by a decoder that does not know it.
bool isCritical(std::string_view type) { return type[0] >= 'A' && type[0] <= 'Z'; }

// A palette picture stores one index for each pixel, hence 1.
std::uint32_t channelsOf(PngFile::ColourType type) {
    switch (type) {
        case PngFile::Grey:
        case PngFile::Palette:
            return 1;
        case PngFile::GreyAndAlpha:
            return 2;
        case PngFile::Rgb:
            return 3;
        case PngFile::Rgba:
            return 4;
    }
    return 0;
}

// The type is cast from a raw byte, so a value outside the enumerators, such as 5, can arrive
// here; it falls through to false.
bool isLegal(PngFile::ColourType type, std::uint8_t depth) {
    switch (type) {
        case PngFile::Grey:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case PngFile::Palette:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case PngFile::Rgb:
        case PngFile::GreyAndAlpha:
        case PngFile::Rgba:
            return depth == 8 || depth == 16;
    }
    return false;
}

// Fills in the fields before judging them, so after false they mean nothing. A width of 0 has to
// fail, because `read` takes it as the sign that no header has come yet.
bool readHeader(std::string_view data, PngFile& png) {
    if (data.size() != 13) return false;
    png.width = bigEndian(data, 0, 4);
    png.height = bigEndian(data, 4, 4);
    png.bitDepth = static_cast<std::uint8_t>(data[8]);
    png.colourType = static_cast<PngFile::ColourType>(data[9]);
    // Compression and filtering have one method each; interlacing has none or one.
    png.interlaced = data[12] == 1;
    return png.width > 0 && png.width <= kLongest && png.height > 0 && png.height <= kLongest &&
           isLegal(png.colourType, png.bitDepth) && data[10] == 0 && data[11] == 0 && (data[12] == 0 || png.interlaced);
}

/// Works out `storedSize`, unless it is larger than `room`.
bool storedRowsFit(PngFile& png, std::uint64_t room) {
    constexpr InterlacePass kWhole[] = {{0, 0, 1, 1}};
    const std::uint64_t bitsPerPixel = std::uint64_t{channelsOf(png.colourType)} * png.bitDepth;
    std::uint64_t stored = 0;
    for (const InterlacePass& pass : png.interlaced ? std::span<const InterlacePass>(kInterlacePasses) : kWhole) {
        const std::uint64_t columns = pass.columnsOf(png.width);
        const std::uint64_t rows = pass.rowsOf(png.height);
        // An empty pass stores not even a filter's byte: at width 4 the second pass, which starts
        // at column 4, has no columns.
        if (columns == 0 || rows == 0) continue;
        // The filter's byte, then the bits rounded up to whole bytes: 10 pixels of 1 bit give 1 +
        // 17 / 8 = 3.
        const std::uint64_t rowSize = 1 + (columns * bitsPerPixel + 7) / 8;
        // Divides, because rows * rowSize could overflow 64 bits. `stored` stays within `room`, so
        // the subtraction cannot wrap.
        if (rows > (room - stored) / rowSize) return false;
        stored += rows * rowSize;
    }
    png.storedSize = stored;
    return true;
}

}  // namespace

std::optional<PngFile> PngFile::read(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) return {};
    PngFile png;
    std::uint64_t imageDataSize = 0;
    bool imageDataEnded = false;
    for (std::string_view rest = bytes.substr(kSignature.size());;) {
        if (rest.size() < kChunkFrame) return {};
        const std::uint32_t length = bigEndian(rest, 0, 4);
        if (length > kLongest || length > rest.size() - kChunkFrame) return {};
        const std::string_view type = rest.substr(4, 4);
        const std::string_view data = rest.substr(8, length);
        if (!std::ranges::all_of(type, isLetter)) return {};
        // The checksum covers the type and the data, but not the length before them.
        if (libdeflate_crc32(0, rest.data() + 4, 4 + length) != bigEndian(rest, 8 + length, 4)) return {};
        rest.remove_prefix(kChunkFrame + length);

        const bool first = png.width == 0;
        // Refuses both a file that starts with another chunk and a second IHDR.
        if ((type == "IHDR") != first || (first && !readHeader(data, png))) return {};
        if (type == "IDAT") {
            if (imageDataEnded) return {};
            png.imageData.push_back(data);
            imageDataSize += length;
        } else {
            // Any other chunk after the first IDAT closes the image data, so a later IDAT is
            // refused.
            imageDataEnded = !png.imageData.empty();
            if (type == "IEND") break;
            png.hasTransparency = png.hasTransparency || type == "tRNS";
            png.hasUnknownCriticalChunk =
                png.hasUnknownCriticalChunk || (isCritical(type) && type != "IHDR" && type != "PLTE");
        }
    }
    // 100 bytes of image data allow 103,200 + 1,024 = 104,224 stored bytes, so a claim of 1000 x
    // 1000 RGBA, which needs 1000 * 4001, is refused.
    if (png.imageData.empty() || !storedRowsFit(png, kMostInflated * imageDataSize + kMargin)) return {};
    return png;
}

bool PngFile::inflate(std::uint8_t* stored) const {
    std::string joined;
    std::string_view stream = imageData.front();
    // libdeflate takes the stream as one block. A single piece is used where it lies; `joined` is
    // declared outside this branch because `stream` goes on pointing into it.
    if (imageData.size() > 1) {
        std::size_t size = 0;
        for (const std::string_view piece : imageData) size += piece.size();
        joined.reserve(size);
        for (const std::string_view piece : imageData) joined += piece;
        stream = joined;
    }
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    return inflater && libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), stored, storedSize,
                                                  nullptr) == LIBDEFLATE_SUCCESS;
}

}  // namespace engine
