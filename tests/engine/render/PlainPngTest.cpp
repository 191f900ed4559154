/*
 * Checks the fast PNG decoder and its matching encoder against the general decoder. Rows are made
 * as raw filtered bytes, packed into a zlib stream and wrapped in chunks, which gives full control
 * over filters, stray chunks and damage. The row maker and the file maker share one fixed picture
 * size, so rows of any other length contradict the header. Comparisons of pixels are wrapped in
 * EXPECT_TRUE, so a mismatch does not print thousands of colours.
 */
#include "engine/render/PlainPng.h"

#include <gtest/gtest.h>

#include <random>

#include "PngWriter.h"
#include "engine/render/GeneralPng.h"
#include "engine/render/Image.h"
#include "support/Paths.h"

namespace engine {
namespace {

using testing_support::chunk;
using testing_support::kPngSignature;
using testing_support::TempFolder;
using testing_support::word;
using testing_support::zlibOf;
using enum DecodedPng::Outcome;

struct Size {
    std::size_t width;
    std::size_t height;
};

// Values of the colour type byte in IHDR, held as char so that they can go straight into the
// header string.
constexpr char kRgb = 2;
constexpr char kRgba = 6;
constexpr char kGreyAndAlpha = 4;
// The 60 rows use each of the five filters 12 times. A row is 111 or 148 bytes long with three or
// four channels, neither a multiple of 16.
constexpr Size kSize{37, 60};

/// Every filter in turn, over noise and over flat stretches.
std::string noisyRows(std::size_t channels, std::size_t firstFilter = 0) {
    std::minstd_rand random(1);
    std::string rows;
    for (std::size_t y = 0; y < kSize.height; ++y) {
        // With firstFilter 3 the rows take filters 3, 4, 0, 1, 2 and so on. Starting from each
        // filter matters because the first row has no row above it to predict from.
        rows += static_cast<char>((firstFilter + y) % 5);
        for (std::size_t x = 0; x < kSize.width; ++x) {
            // A chequerboard of patches 6 pixels wide and 10 rows high: x = 6, y = 0 is flat, x =
            // 6, y = 10 is noise again. These are filtered bytes, so a zero means "as predicted"
            // rather than black.
            const bool flat = (x / 6 + y / 10) % 2 == 1;
            for (std::size_t i = 0; i < channels; ++i) rows += static_cast<char>(flat ? 0 : random() % 7 * 40);
        }
    }
    return rows;
}

// The other chunks go between IHDR and the image data. The stream is cut after 100 bytes, so a
// decoder has to join two IDAT chunks; a stream shorter than that would make substr throw.
std::string pngOf(char colourType, const std::string& rows, const std::string& otherChunks = {}) {
    const std::string packed = zlibOf(rows);
    const std::string header = word(kSize.width) + word(kSize.height) + std::string{8, colourType, 0, 0, 0};
    return std::string(kPngSignature) + chunk("IHDR", header) + otherChunks + chunk("IDAT", packed.substr(0, 100)) +
           chunk("IDAT", packed.substr(100)) + chunk("IEND", "");
}

/// Nothing unless decoded.
std::optional<std::vector<Color>> pixelsOf(DecodedPng decoded) {
    if (decoded.outcome != Decoded) return {};
    return std::move(decoded.pixels);
}

/// As textures had them when they were multiplied after decoding.
std::vector<Color> premultipliedByHand(std::vector<Color> pixels) {
    // The factor 255 leaves alpha as it is; red 255 at alpha 128 becomes 128.
    for (Color& color : pixels) color = color * Color{color.a, color.a, color.a, 255};
    return pixels;
}

TEST(PlainPng, GivesTheGeneralDecodersPixelsForEveryFilterStraightOrPremultiplied) {
    for (std::size_t first = 0; first < 5; ++first) {
        for (const std::string& png : {pngOf(kRgba, noisyRows(4, first)), pngOf(kRgb, noisyRows(3, first))}) {
            const std::vector<Color> general = pixelsOf(decodeGeneralPng(png)).value();
            EXPECT_TRUE(pixelsOf(decodePlainPng(png)) == general) << first;
            EXPECT_TRUE(pixelsOf(decodePlainPng(png, Alpha::Premultiplied)) == premultipliedByHand(general)) << first;
        }
    }
}

TEST(PlainPng, PicturesArePremultipliedOnLoadingWhicheverDecoderReadsThem) {
    const TempFolder folder;
    // The first kind suits the fast decoder, while grey with alpha has to fall through to the
    // general one.
    for (const std::string& png : {pngOf(kRgba, noisyRows(4)), pngOf(kGreyAndAlpha, noisyRows(2))}) {
        const std::string path = folder.write("picture.png", png);
        EXPECT_TRUE(Image::load(path, Alpha::Premultiplied).value().pixels() ==
                    premultipliedByHand(Image::load(path).value().pixels()))
            << static_cast<int>(png[25]);
    }
}

TEST(PlainPng, LeavesOtherKindsToTheGeneralDecoderAndRefusesDamagedFiles) {
    const std::string rows = noisyRows(4);
    // A row is 1 + 4 × 37 = 149 bytes, so the last of the 60 starts at 8940 - 149 = 8791, with its
    // filter byte.
    const std::size_t lastRow = rows.size() - (1 + 4 * kSize.width);
    const std::string whole = pngOf(kRgba, rows);
    const std::string empty = chunk("IDAT", "");
    // Broken chunks are spelled out as length, type, data and checksum. The length 0xFFFFFFF8 is
    // chosen near the top of the range: adding the 8 bytes of length and type in 32 bits would
    // wrap to 0. A colour key with a wrong checksum counts as damage, although a sound one merely
    // makes the file another kind.
    const struct {
        const char* what;
        std::string png;
        DecodedPng::Outcome outcome;
    } cases[] = {
        {"grey", pngOf(0, noisyRows(1)), OtherKind},
        {"colour key", pngOf(kRgb, noisyRows(3), chunk("tRNS", std::string(6, '\0'))), OtherKind},
        {"unknown critical chunk", pngOf(kRgb, noisyRows(3), chunk("WHAT", "")), OtherKind},
        {"too few rows", pngOf(kRgba, rows.substr(0, rows.size() - 1)), Damaged},
        {"too many rows", pngOf(kRgba, rows + rows), Damaged},
        {"unknown filter", pngOf(kRgba, '\5' + rows.substr(1)), Damaged},
        {"unknown filter in the last row", pngOf(kRgba, rows.substr(0, lastRow) + '\5' + rows.substr(lastRow + 1)),
         Damaged},
        {"chunk longer than the file", pngOf(kRgba, rows, word(0xFFFFFFF8) + "IDAT"), Damaged},
        {"wrong checksum", pngOf(kRgba, rows, word(0) + "IDAT" + word(0)), Damaged},
        {"wrong checksum on a colour key", pngOf(kRgb, noisyRows(3), word(6) + "tRNS" + std::string(10, '\0')),
         Damaged},
        {"cut short", whole.substr(0, whole.size() / 2), Damaged},
        {"no end", whole.substr(0, whole.size() - 12) + chunk("tEXt", "a\0b"), Damaged},
        {"image data split by another chunk",
         whole.substr(0, whole.size() - 12) + chunk("tEXt", "a\0b") + empty + chunk("IEND", ""), Damaged},
    };
    for (const auto& [what, png, outcome] : cases) {
        EXPECT_EQ(decodePlainPng(png).outcome, outcome) << what;
        EXPECT_EQ(decodePlainPng(png, Alpha::Premultiplied).outcome, outcome) << what;
    }
}

/// Noise with flat stretches, at every opacity unless opaque.
Image noisyImage(int width, int height, bool opaque) {
    std::minstd_rand random(static_cast<unsigned>(width));
    Image image(width, height);
    for (std::size_t i = 0; i < image.pixels().size(); ++i) {
        const bool flat = (i / 6 + i / static_cast<std::size_t>(width) / 10) % 2 == 1;
        const auto channel = [&] { return static_cast<std::uint8_t>(flat ? 40 : random() % 256); };
        // Braces fix the order of the calls, red first, so the same seed gives the same picture
        // everywhere.
        image.pixels()[i] = {channel(), channel(), channel(), opaque ? std::uint8_t{255} : channel()};
    }
    return image;
}

TEST(PlainPng, WhatItEncodesBothDecodersGiveBack) {
    const std::pair<int, int> sizes[] = {{1, 1}, {3, 1}, {37, 60}, {1080, 1920}};
    for (const auto& [width, height] : sizes) {
        for (const bool opaque : {true, false}) {
            const Image image = noisyImage(width, height, opaque);
            const auto png = encodePlainPng(image);
            ASSERT_TRUE(png) << width;
            // Byte 25 is the colour type: 8 of signature, 8 of chunk length and type, 8 of size
            // and 1 of depth come before it. An opaque picture is written without alpha.
            EXPECT_EQ((*png)[25], opaque ? kRgb : kRgba) << width;
            EXPECT_TRUE(pixelsOf(decodePlainPng(*png)) == image.pixels()) << width << " x " << height;
            EXPECT_TRUE(pixelsOf(decodeGeneralPng(*png)) == image.pixels()) << width << " x " << height;
        }
    }
    // PNG has no picture of zero size, so there is nothing to encode.
    EXPECT_FALSE(encodePlainPng(Image()));
}

}  // namespace
}  // namespace engine
