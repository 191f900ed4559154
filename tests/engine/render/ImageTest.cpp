#include "engine/render/Image.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Image, PremultiplyingGivesEachColourTimesItsAlphaRounded) {
    const auto byte = [](std::size_t value) { return static_cast<std::uint8_t>(value); };
    // Every colour at every alpha: once with the alpha changing every 256 pixels, so that whole groups of pixels are
    // opaque or clear, and once with it changing from pixel to pixel. The odd count leaves a short group at the end.
    for (const bool alphaInRuns : {true, false}) {
        std::vector<Color> pixels;
        for (std::size_t i = 0; i < 256 * 256 + 3; ++i) {
            const std::size_t channel = alphaInRuns ? i : i / 256;
            pixels.push_back({byte(channel), byte(255 - channel), byte(channel / 3), byte(alphaInRuns ? i / 256 : i)});
        }
        std::vector<Color> expected = pixels;
        for (Color& color : expected) color = color * Color{color.a, color.a, color.a, 255};
        premultiply(pixels);
        EXPECT_TRUE(pixels == expected) << alphaInRuns;
    }
}

}  // namespace
}  // namespace engine
