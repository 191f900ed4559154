#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// The pixels that one pass of an interlaced picture holds: every `columnStep`th of every `rowStep`th row.
struct InterlacePass {
    std::uint32_t firstColumn;
    std::uint32_t firstRow;
    std::uint32_t columnStep;
    std::uint32_t rowStep;

    std::uint32_t columnsOf(std::uint32_t width) const { return countOf(width, firstColumn, columnStep); }
    std::uint32_t rowsOf(std::uint32_t height) const { return countOf(height, firstRow, rowStep); }

private:
    static std::uint32_t countOf(std::uint32_t size, std::uint32_t first, std::uint32_t step) {
        return size > first ? (size - first - 1) / step + 1 : 0;
    }
};

inline constexpr InterlacePass kInterlacePasses[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

/// A PNG's chunks, walked and checked before any memory is spent on its pixels. Both decoders start from it, so that
/// a file is damaged or whole whichever of them reads it.
struct PngFile {
    enum ColourType : std::uint8_t { Grey = 0, Rgb = 2, Palette = 3, GreyAndAlpha = 4, Rgba = 6 };
    static constexpr std::string_view kSignature{"\x89PNG\r\n\x1A\n", 8};

    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint8_t bitDepth = 0;
    ColourType colourType = Grey;
    bool interlaced = false;
    /// A tRNS chunk: a colour key, or the alphas of the palette.
    bool hasTransparency = false;
    /// A chunk that a decoder must understand to draw the picture, and that none here knows.
    bool hasUnknownCriticalChunk = false;
    /// The data of the IDAT chunks, in order: one zlib stream.
    std::vector<std::string_view> imageData;
    /// The rows as the stream holds them, each after its filter's byte, and each pass of an interlaced picture.
    std::size_t storedSize = 0;

    /// Nothing when the file is damaged: a header that is missing, short or of no legal kind, a chunk that runs past
    /// the end or whose checksum is wrong, image data that is split or missing, no end chunk, or compressed data too
    /// short to hold the rows that the header claims.
    static std::optional<PngFile> read(std::string_view bytes);

    /// Inflates the image data into exactly `storedSize` bytes. False when the stream is damaged, its checksum is
    /// wrong, or it holds more or fewer bytes.
    [[nodiscard]] bool inflate(std::uint8_t* stored) const;
};

/// What a PNG decoder made of a file.
struct DecodedPng {
    enum class Outcome { Decoded, OtherKind, Damaged };

    Outcome outcome = Outcome::Damaged;
    /// Top row first, when decoded.
    std::vector<Color> pixels;
};

}  // namespace engine
