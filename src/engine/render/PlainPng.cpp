#include "engine/render/PlainPng.h"

#include <libdeflate.h>

#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace engine {
namespace {

/// Four channels, as they lie in memory.
using Pixel = std::uint32_t;

constexpr Pixel kTopBits = 0x80808080;
constexpr Pixel kAlpha = std::bit_cast<Pixel>(kBlack);

enum class Filter : std::uint8_t { None, Left, Above, Average, Paeth };

// These work on each channel by itself, with no carry into the next.

Pixel sum(Pixel a, Pixel b) { return ((a & ~kTopBits) + (b & ~kTopBits)) ^ ((a ^ b) & kTopBits); }

Pixel average(Pixel a, Pixel b) { return (a & b) + ((a ^ b) >> 1U & ~kTopBits); }

/// The neighbour that is nearest to left + above - corner.
Pixel paeth(Pixel left, Pixel above, Pixel corner) {
    if (above == corner) return left;
    if (left == corner) return above;
    Pixel nearest = 0;
    for (unsigned shift = 0; shift < 32; shift += 8) {
        const auto channel = [shift](Pixel pixel) { return static_cast<int>(pixel >> shift & 0xFFU); };
        const int toLeft = std::abs(channel(above) - channel(corner));
        const int toAbove = std::abs(channel(left) - channel(corner));
        const int toCorner = std::abs(channel(left) + channel(above) - 2 * channel(corner));
        const Pixel chosen = toLeft <= toAbove && toLeft <= toCorner ? left : toAbove <= toCorner ? above : corner;
        nearest |= chosen & 0xFFU << shift;
    }
    return nearest;
}

template <std::size_t Channels>
Pixel differenceAt(const std::uint8_t* stored, std::size_t x) {
    // Built from its bytes: a copy of three bytes into a word would go through memory, and wait for it.
    const std::uint8_t* bytes = stored + x * Channels;
    return std::bit_cast<Pixel>(Color{bytes[0], bytes[1], bytes[2], Channels == 4 ? bytes[3] : std::uint8_t{0}});
}

/// The alpha of a file that has none.
template <std::size_t Channels>
constexpr Pixel kAddedAlpha = Channels == 3 ? kAlpha : 0;

/// For the filters that predict from above only. Byte by byte, with no pixel waiting for the one before it, the loop
/// runs several at a time.
template <std::size_t Channels>
void restoreFromAbove(const std::uint8_t* stored, const Color* rowAbove, Color* row, std::size_t width) {
    const auto* above = reinterpret_cast<const std::uint8_t*>(rowAbove);
    auto* restored = reinterpret_cast<std::uint8_t*>(row);
    for (std::size_t x = 0; x < width; ++x) {
        for (std::size_t i = 0; i < sizeof(Color); ++i) {
            const std::size_t at = x * sizeof(Color) + i;
            restored[at] = i < Channels ? static_cast<std::uint8_t>(stored[x * Channels + i] + above[at]) : 255;
        }
    }
}

/// `stored` holds each pixel's difference from what `predict` makes of its neighbours.
template <std::size_t Channels>
void restoreRow(const std::uint8_t* stored, const Color* rowAbove, Color* row, std::size_t width, auto predict) {
    Pixel left = 0;
    Pixel corner = 0;
    for (std::size_t x = 0; x < width; ++x) {
        const auto above = std::bit_cast<Pixel>(rowAbove[x]);
        left = sum(differenceAt<Channels>(stored, x), predict(left, above, corner)) | kAddedAlpha<Channels>;
        corner = above;
        row[x] = std::bit_cast<Color>(left);
    }
}

template <std::size_t Channels>
bool restoreRows(const std::uint8_t* stored, Color* pixels, std::size_t width, std::size_t height, Alpha alpha) {
    // A row predicts from the straight colours of the row above, so a row is premultiplied once the next one has been
    // restored: while it is still in the cache.
    const bool premultiplied = Channels == 4 && alpha == Alpha::Premultiplied;
    const std::vector<Color> beforeFirst(width, kTransparent);
    for (std::size_t y = 0; y < height; ++y, stored += 1 + width * Channels) {
        Color* row = pixels + y * width;
        const Color* rowAbove = y == 0 ? beforeFirst.data() : row - width;
        const auto restore = [&](auto predict) { restoreRow<Channels>(stored + 1, rowAbove, row, width, predict); };
        switch (static_cast<Filter>(*stored)) {
            case Filter::None:
                restoreFromAbove<Channels>(stored + 1, beforeFirst.data(), row, width);
                break;
            case Filter::Left:
                restore([](Pixel left, Pixel, Pixel) { return left; });
                break;
            case Filter::Above:
                restoreFromAbove<Channels>(stored + 1, rowAbove, row, width);
                break;
            case Filter::Average:
                restore([](Pixel left, Pixel above, Pixel) { return average(left, above); });
                break;
            case Filter::Paeth:
                restore([](Pixel left, Pixel above, Pixel corner) { return paeth(left, above, corner); });
                break;
            default:
                return false;
        }
        if (premultiplied && y > 0) premultiply({row - width, width});
    }
    if (premultiplied) premultiply({pixels + (height - 1) * width, width});
    return true;
}

struct StoredRows {
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t size = 0;
};

/// The rows as a PNG stores them, each after its filter's byte: here none.
StoredRows storedRows(const Image& image, std::size_t channels) {
    const auto width = static_cast<std::size_t>(image.width());
    const std::size_t rowSize = 1 + width * channels;
    StoredRows rows{.size = rowSize * static_cast<std::size_t>(image.height())};
    rows.bytes = std::make_unique_for_overwrite<std::uint8_t[]>(rows.size);
    const Color* pixel = image.pixels().data();
    for (std::uint8_t* row = rows.bytes.get(); row != rows.bytes.get() + rows.size; row += rowSize, pixel += width) {
        row[0] = static_cast<std::uint8_t>(Filter::None);
        if (channels == 4) {
            std::memcpy(row + 1, pixel, width * sizeof(Color));
            continue;
        }
        for (std::size_t x = 0; x < width; ++x) {
            row[1 + 3 * x] = pixel[x].r;
            row[2 + 3 * x] = pixel[x].g;
            row[3 + 3 * x] = pixel[x].b;
        }
    }
    return rows;
}

void appendWord(std::string& png, std::size_t number) {
    for (unsigned shift = 24;; shift -= 8) {
        png += static_cast<char>(number >> shift & 0xFFU);
        if (shift == 0) return;
    }
}

void appendChunk(std::string& png, std::string_view type, std::string_view data) {
    appendWord(png, data.size());
    const std::size_t start = png.size();
    png.append(type).append(data);
    appendWord(png, libdeflate_crc32(0, png.data() + start, png.size() - start));
}

}  // namespace

DecodedPng decodePlainPng(std::string_view bytes, Alpha alpha) {
    using enum DecodedPng::Outcome;
    const auto png = PngFile::read(bytes);
    if (!png) return {Damaged};
    const bool rgb = png->colourType == PngFile::Rgb;
    if (png->bitDepth != 8 || !(rgb || png->colourType == PngFile::Rgba) || png->interlaced || png->hasTransparency ||
        png->hasUnknownCriticalChunk) {
        return {OtherKind};
    }

    // The stored rows, each after its filter's byte, go to the end of a block that is a little larger than the pixels.
    // Restoring them from the front then never overwrites a byte that is still to be read.
    const std::size_t width = png->width;
    const std::size_t height = png->height;
    std::vector<Color> pixels((width + 1) * height);
    std::uint8_t* stored = reinterpret_cast<std::uint8_t*>(pixels.data() + pixels.size()) - png->storedSize;
    const auto restore = rgb ? restoreRows<3> : restoreRows<4>;
    if (!png->inflate(stored) || !restore(stored, pixels.data(), width, height, alpha)) return {Damaged};
    pixels.resize(width * height);
    return {Decoded, std::move(pixels)};
}

std::optional<std::string> encodePlainPng(const Image& image) {
    // Level 2 makes the capture of the result screen 4 % smaller, and takes a fifth longer.
    constexpr int kFastest = 1;
    constexpr char kRgb = 2;
    constexpr char kRgba = 6;
    if (image.width() <= 0 || image.height() <= 0) return {};
    const std::size_t channels = image.isOpaque() ? 3 : 4;
    const StoredRows rows = storedRows(image, channels);

    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> packer(
        libdeflate_alloc_compressor(kFastest), libdeflate_free_compressor);
    if (!packer) return {};
    const std::size_t room = libdeflate_zlib_compress_bound(packer.get(), rows.size);
    const auto packed = std::make_unique_for_overwrite<char[]>(room);
    const std::size_t packedSize =
        libdeflate_zlib_compress(packer.get(), rows.bytes.get(), rows.size, packed.get(), room);
    if (packedSize == 0) return {};

    std::string header;
    appendWord(header, static_cast<std::size_t>(image.width()));
    appendWord(header, static_cast<std::size_t>(image.height()));
    // Bit depth, colour type, compression, filtering and interlacing.
    header += {8, channels == 4 ? kRgba : kRgb, 0, 0, 0};

    std::string png(PngFile::kSignature);
    png.reserve(PngFile::kSignature.size() + 3 * 12 + header.size() + packedSize);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", {packed.get(), packedSize});
    appendChunk(png, "IEND", {});
    return png;
}

}  // namespace engine
