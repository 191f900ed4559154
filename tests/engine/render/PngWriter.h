/*
 * Builds PNG files in memory from raw samples, and works out from the same samples the pixels that
 * a decoder should give. The data runs through PngPicture from samples to filtered rows, then
 * through zlibOf, and at last into chunks between the signature and IEND. The expected pixels take
 * a path of their own that touches neither filters nor compression, so a mistake in one path does
 * not hide in the other. Before rows are stored, samples must hold width times height times
 * channels values. The functions at the end multiply pixels by their alpha and describe where two
 * results part.
 */
#pragma once

#include <fmt/core.h>
#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

// The tests' own PNG encoder, written from the format's rules alone, so that what the decoders make of a file can be
// checked against pixels worked out from its samples.
namespace testing_support {

// The bytes go out with the most significant first, as PNG wants its numbers: 258 becomes 0, 0, 1,
// 2.
inline std::string word(std::uint32_t number) {
    return {static_cast<char>(number >> 24U), static_cast<char>(number >> 16U), static_cast<char>(number >> 8U),
            static_cast<char>(number)};
}

inline std::uint32_t crcOf(std::string_view bytes) { return libdeflate_crc32(0, bytes.data(), bytes.size()); }

// The length counts the data alone, while the checksum covers the type and the data. A chunk
// without data therefore still takes 12 bytes: length, type and checksum.
inline std::string chunk(std::string_view type, std::string_view data) {
    const std::string body = std::string(type) + std::string(data);
    return word(static_cast<std::uint32_t>(data.size())) + body + word(crcOf(body));
}

inline std::string zlibOf(std::string_view bytes) {
    libdeflate_compressor* packer = libdeflate_alloc_compressor(6);
    // The bound is the most that this many bytes can need, so the buffer suffices, and the resize
    // after it cuts the string to what was written.
    std::string packed(libdeflate_zlib_compress_bound(packer, bytes.size()), '\0');
    packed.resize(libdeflate_zlib_compress(packer, bytes.data(), bytes.size(), packed.data(), packed.size()));
    libdeflate_free_compressor(packer);
    return packed;
}

inline constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1A\n", 8};

/// A picture as a PNG stores it: for each pixel, row by row, a sample of `depth` bits for each channel.
struct PngPicture {
    // Serves as the index into the table in channels(), so it has to be one of the format's types:
    // 0, 2, 3, 4 or 6.
    std::uint8_t colourType = 6;
    std::uint8_t depth = 8;
    bool interlaced = false;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // Kept in plain row order even for an interlaced picture, with the channels of a pixel side by
    // side. Each value must fit in `depth` bits, or it would spill into its neighbours when they
    // are packed into a byte.
    std::vector<std::uint16_t> samples;
    /// The data of PLTE, and of tRNS: the alphas of the first entries of the palette, or a colour key.
    std::string palette;
    // A colour key takes two bytes for each channel, high byte first, whatever the depth. With a
    // palette it is one byte for each entry.
    std::string transparency;

    std::size_t channels() const {
        // The zeros stand at 1 and 5, which PNG does not define. A palette picture has one
        // channel, because its sample is an index.
        constexpr std::size_t kChannels[] = {1, 0, 3, 1, 2, 0, 4};
        return kChannels[colourType];
    }

    /// Each pass's rows, each after its filter's byte. The filters are taken in turn, from `firstFilter` on.
    std::string storedRows(int firstFilter = 0) const {
        struct Pass {
            std::uint32_t column, row, columnStep, rowStep;
        };
        constexpr Pass kWhole[] = {{0, 0, 1, 1}};
        // In a picture of 8 by 8 the seven passes take 1, 1, 2, 4, 8, 16 and 32 pixels, which
        // makes 64, so each pixel is stored once.
        constexpr Pass kPasses[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                    {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        const std::size_t bitsPerPixel = channels() * depth;
        // How many bytes back the filters look for the pixel to the left: 3 for RGB of 8 bits, 8
        // for RGBA of 16 bits. Pixels smaller than a byte use the byte before.
        const std::size_t left = std::max<std::size_t>(1, bitsPerPixel / 8);
        std::string stored;
        int filter = firstFilter;
        for (const Pass& pass : interlaced ? std::span<const Pass>(kPasses) : std::span<const Pass>(kWhole)) {
            // Starts afresh with each pass, since a pass is filtered like a picture of its own and
            // its first row has zeros above it.
            std::string above;
            for (std::uint32_t y = pass.row; y < height; y += pass.rowStep) {
                std::string row;
                unsigned bits = 0;
                unsigned filled = 0;
                for (std::uint32_t x = pass.column; x < width; x += pass.columnStep) {
                    for (std::size_t i = 0; i < channels(); ++i) {
                        const unsigned sample = samples[(std::size_t{y} * width + x) * channels() + i];
                        if (depth == 16) {
                            row += {static_cast<char>(sample >> 8U), static_cast<char>(sample)};
                        } else {
                            // Samples fill a byte from its high end. At a depth of 2, the samples
                            // 1, 2, 3, 0 make 1, 6, 27 and then 108, which is 0x6C. Depths of 1,
                            // 2, 4 and 8 reach 8 bits exactly.
                            bits = bits << depth | sample;
                            filled += depth;
                            if (filled == 8) {
                                row += static_cast<char>(bits);
                                bits = filled = 0;
                            }
                        }
                    }
                }
                // A row ends on a whole byte, with zeros in the bits left over: the one-bit
                // samples 1, 0, 1 become 0xA0.
                if (filled > 0) row += static_cast<char>(bits << (8 - filled));
                // A picture too narrow for the pass's first column gives it no rows, and then not
                // even a filter byte may be stored. With a width of 3 this happens to the second
                // pass, which starts at column 4.
                if (row.empty()) break;
                if (above.empty()) above.assign(row.size(), '\0');
                stored += static_cast<char>(filter % 5);
                for (std::size_t i = 0; i < row.size(); ++i) {
                    const auto byte = [](const std::string& from, std::size_t at) {
                        return static_cast<int>(static_cast<std::uint8_t>(from[at]));
                    };
                    const int a = i >= left ? byte(row, i - left) : 0;
                    const int b = byte(above, i);
                    const int c = i >= left ? byte(above, i - left) : 0;
                    // The prediction uses unfiltered bytes, which a decoder has rebuilt by the
                    // time it needs them. The difference wraps at 256: 3 less a predicted 250 is
                    // stored as 9.
                    stored += static_cast<char>(byte(row, i) - predicted(filter % 5, a, b, c));
                }
                above = row;
                // The count runs on through the passes, so a picture of five stored rows or more
                // meets each of the five filters.
                ++filter;
            }
        }
        return stored;
    }

    /// The file, with `pieces` IDAT chunks of those sizes and one of what is left, and `extra` before them.
    std::string file(std::string_view compressed, std::span<const std::size_t> pieces = {},
                     std::string_view extra = {}) const {
        std::string png(kPngSignature);
        // The two zeros are the compression and filter methods, the only ones that PNG defines.
        // Given as single characters, they stay in the string as bytes.
        png += chunk("IHDR", word(width) + word(height) +
                                 std::string{static_cast<char>(depth), static_cast<char>(colourType), 0, 0,
                                             static_cast<char>(interlaced)});
        // The format wants the palette before the transparency, and both before the image data.
        if (!palette.empty()) png += chunk("PLTE", palette);
        if (!transparency.empty()) png += chunk("tRNS", transparency);
        png += extra;
        for (const std::size_t size : pieces) {
            // A piece larger than what is left takes just the rest. Ten bytes with pieces of 3 and
            // 20 give chunks of 3 and 7, then an empty last one.
            const std::size_t taken = std::min(size, compressed.size());
            png += chunk("IDAT", compressed.substr(0, taken));
            compressed.remove_prefix(taken);
        }
        return png + chunk("IDAT", compressed) + chunk("IEND", "");
    }

    std::string file() const { return file(zlibOf(storedRows())); }

    /// What the format makes of the samples, with those of 16 bits reduced to their high byte.
    std::vector<engine::Color> pixels() const {
        const auto scaled = [this](unsigned sample) {
            // Stretches the range of the depth to 0 to 255: at a depth of 2, the sample 2 becomes
            // 2 * 255 / 3 = 170.
            return static_cast<std::uint8_t>(depth == 16 ? sample >> 8U : sample * 255 / ((1U << depth) - 1));
        };
        // A colour key is compared with the whole sample, but only the bits that the depth has count.
        const auto keyAt = [this](std::size_t i) {
            return static_cast<unsigned>(static_cast<std::uint8_t>(transparency[2 * i]) << 8U |
                                         static_cast<std::uint8_t>(transparency[2 * i + 1])) &
                   ((1U << depth) - 1);
        };
        std::vector<engine::Color> pixels;
        for (std::size_t at = 0; at < samples.size(); at += channels()) {
            const auto sample = [&](std::size_t i) { return samples[at + i]; };
            bool keyed = !transparency.empty();
            // One channel that differs keeps the pixel opaque. The comparison is made before the
            // reduction to 8 bits, so at a depth of 16 a key of 0x1234 does not clear 0x1235,
            // though both are reduced to 0x12.
            for (std::size_t i = 0; keyed && i < channels() && colourType != 3; ++i) keyed = sample(i) == keyAt(i);
            const std::uint8_t keyedAlpha = keyed ? 0 : 255;
            switch (colourType) {
                case 0:
                    pixels.push_back({scaled(sample(0)), scaled(sample(0)), scaled(sample(0)), keyedAlpha});
                    break;
                case 2:
                    pixels.push_back({scaled(sample(0)), scaled(sample(1)), scaled(sample(2)), keyedAlpha});
                    break;
                case 3: {
                    const auto entry = [&](std::size_t i) {
                        return static_cast<std::uint8_t>(palette[3 * sample(0) + i]);
                    };
                    // The alphas may be fewer than the palette's entries, and the entries after
                    // them are opaque: with two alphas, the sample 2 gets 255.
                    const bool clear = sample(0) < transparency.size();
                    pixels.push_back({entry(0), entry(1), entry(2),
                                      clear ? static_cast<std::uint8_t>(transparency[sample(0)]) : std::uint8_t{255}});
                    break;
                }
                case 4:
                    pixels.push_back({scaled(sample(0)), scaled(sample(0)), scaled(sample(0)), scaled(sample(1))});
                    break;
                default:
                    pixels.push_back({scaled(sample(0)), scaled(sample(1)), scaled(sample(2)), scaled(sample(3))});
            }
        }
        return pixels;
    }

private:
    static int predicted(int filter, int left, int above, int corner) {
        switch (filter) {
            case 1:
                return left;
            case 2:
                return above;
            case 3:
                // As ints the sum does not wrap: 200 and 100 give 150.
                return (left + above) / 2;
            case 4: {
                const int estimate = left + above - corner;
                const int toLeft = std::abs(estimate - left);
                const int toAbove = std::abs(estimate - above);
                const int toCorner = std::abs(estimate - corner);
                // The nearest neighbour wins, and the order of the tests settles ties as PNG
                // demands: left, above, corner. For left 10, above 20 and corner 15 the estimate
                // is 15, so the corner is taken.
                return toLeft <= toAbove && toLeft <= toCorner ? left : toAbove <= toCorner ? above : corner;
            }
            default:
                return 0;
        }
    }
};

/// As textures had them when they were multiplied after decoding.
inline std::vector<engine::Color> premultipliedByHand(std::vector<engine::Color> pixels) {
    for (engine::Color& color : pixels) color = color * engine::Color{color.a, color.a, color.a, 255};
    return pixels;
}

/// Where two sets of pixels first differ, for a failure's message.
inline std::string firstDifference(const std::vector<engine::Color>& got, const std::vector<engine::Color>& expected) {
    // Sizes come first, so that after this a mismatch is found inside both ranges or at the end of
    // both, and in2 can be read whenever in1 can.
    if (got.size() != expected.size())
        return fmt::format("{} pixels where {} were expected", got.size(), expected.size());
    const auto differs = std::ranges::mismatch(got, expected);
    if (differs.in1 == got.end()) return "the same pixels";
    const auto text = [](engine::Color c) { return fmt::format("{{{}, {}, {}, {}}}", c.r, c.g, c.b, c.a); };
    return fmt::format("pixel {} is {} where {} was expected", differs.in1 - got.begin(), text(*differs.in1),
                       text(*differs.in2));
}

}  // namespace testing_support
