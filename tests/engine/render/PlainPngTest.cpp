#include "engine/render/PlainPng.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <libdeflate.h>

#include <random>

#include "engine/render/Image.h"
#include "support/Paths.h"

namespace engine {
namespace {

using testing_support::TempFolder;

constexpr char kRgb = 2;
constexpr char kRgba = 6;
constexpr char kGreyAndAlpha = 4;
constexpr PictureHeader kSize{37, 60};

std::string word(std::size_t number) {
    return {static_cast<char>(number >> 24U), static_cast<char>(number >> 16U), static_cast<char>(number >> 8U),
            static_cast<char>(number)};
}

std::string chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    return word(data.size()) + body + word(libdeflate_crc32(0, body.data(), body.size()));
}

/// Every filter in turn, over noise and over flat stretches.
std::string noisyRows(std::size_t channels, std::size_t firstFilter = 0) {
    std::minstd_rand random(1);
    std::string rows;
    for (std::size_t y = 0; y < kSize.height; ++y) {
        rows += static_cast<char>((firstFilter + y) % 5);
        for (std::size_t x = 0; x < kSize.width; ++x) {
            const bool flat = (x / 6 + y / 10) % 2 == 1;
            for (std::size_t i = 0; i < channels; ++i) rows += static_cast<char>(flat ? 0 : random() % 7 * 40);
        }
    }
    return rows;
}

std::string pngOf(char colourType, const std::string& rows, const std::string& otherChunks = {}) {
    std::string packed(2 * rows.size(), '\0');
    libdeflate_compressor* packer = libdeflate_alloc_compressor(1);
    packed.resize(libdeflate_zlib_compress(packer, rows.data(), rows.size(), packed.data(), packed.size()));
    libdeflate_free_compressor(packer);
    const std::string header = word(kSize.width) + word(kSize.height) + std::string{8, colourType, 0, 0, 0};
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + otherChunks + chunk("IDAT", packed.substr(0, 100)) +
           chunk("IDAT", packed.substr(100)) + chunk("IEND", "");
}

std::vector<Color> generalDecoderGives(const std::string& png) {
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    if (!surface) return {};
    Image image(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels().data(), surface->w * 4);
    SDL_FreeSurface(surface);
    return image.pixels();
}

/// As textures had them when they were multiplied after decoding.
std::vector<Color> premultipliedByHand(std::vector<Color> pixels) {
    for (Color& color : pixels) color = color * Color{color.a, color.a, color.a, 255};
    return pixels;
}

TEST(PlainPng, GivesTheGeneralDecodersPixelsForEveryFilterStraightOrPremultiplied) {
    for (std::size_t first = 0; first < 5; ++first) {
        for (const std::string& png : {pngOf(kRgba, noisyRows(4, first)), pngOf(kRgb, noisyRows(3, first))}) {
            const std::vector<Color> general = generalDecoderGives(png);
            EXPECT_TRUE(decodePlainPng(png, kSize) == general) << first;
            EXPECT_TRUE(decodePlainPng(png, kSize, Alpha::Premultiplied) == premultipliedByHand(general)) << first;
        }
    }
}

TEST(PlainPng, PicturesArePremultipliedOnLoadingWhicheverDecoderReadsThem) {
    const TempFolder folder;
    for (const std::string& png : {pngOf(kRgba, noisyRows(4)), pngOf(kGreyAndAlpha, noisyRows(2))}) {
        const std::string path = folder.write("picture.png", png);
        EXPECT_TRUE(Image::load(path, Alpha::Premultiplied).value().pixels() ==
                    premultipliedByHand(Image::load(path).value().pixels()))
            << static_cast<int>(png[25]);
    }
}

TEST(PlainPng, LeavesOtherKindsAndDamagedFilesAlone) {
    const std::string rows = noisyRows(4);
    const std::size_t lastRow = rows.size() - (1 + 4 * kSize.width);
    const std::string whole = pngOf(kRgba, rows);
    const std::pair<const char*, std::string> cases[] = {
        {"grey", pngOf(0, noisyRows(1))},
        {"colour key", pngOf(kRgb, noisyRows(3), chunk("tRNS", std::string(6, '\0')))},
        {"too few rows", pngOf(kRgba, rows.substr(0, rows.size() - 1))},
        {"too many rows", pngOf(kRgba, rows + rows)},
        {"unknown filter", pngOf(kRgba, '\5' + rows.substr(1))},
        {"unknown filter in the last row", pngOf(kRgba, rows.substr(0, lastRow) + '\5' + rows.substr(lastRow + 1))},
        {"chunk longer than the file", pngOf(kRgba, rows, word(0xFFFFFFF8) + "IDAT")},
        {"wrong checksum", pngOf(kRgba, rows, word(0) + "IDAT" + word(0))},
        {"cut short", whole.substr(0, whole.size() / 2)},
    };
    for (const auto& [what, png] : cases) {
        EXPECT_FALSE(decodePlainPng(png, kSize)) << what;
        EXPECT_FALSE(decodePlainPng(png, kSize, Alpha::Premultiplied)) << what;
    }
}

/// Noise with flat stretches, at every opacity unless opaque.
Image noisyImage(int width, int height, bool opaque) {
    std::minstd_rand random(static_cast<unsigned>(width));
    Image image(width, height);
    for (std::size_t i = 0; i < image.pixels().size(); ++i) {
        const bool flat = (i / 6 + i / static_cast<std::size_t>(width) / 10) % 2 == 1;
        const auto channel = [&] { return static_cast<std::uint8_t>(flat ? 40 : random() % 256); };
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
            EXPECT_EQ((*png)[25], opaque ? kRgb : kRgba) << width;
            const auto header = PictureHeader::read(*png);
            ASSERT_TRUE(header) << width;
            EXPECT_TRUE(decodePlainPng(*png, *header) == image.pixels()) << width << " x " << height;
            EXPECT_TRUE(generalDecoderGives(*png) == image.pixels()) << width << " x " << height;
        }
    }
    EXPECT_FALSE(encodePlainPng(Image()));
}

}  // namespace
}  // namespace engine
