#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace testing_support {

/// A picture as text: a row of letters for each row of pixels, from the top.
using Art = std::vector<std::string>;

struct Ink {
    char letter;
    engine::Color color;
};

/// 'H' is red at half opacity; it gives 'R' over black and 'p' over blue. 'f' is barely there, '_' not at all.
inline constexpr Ink kInks[] = {{'.', engine::kBlack}, {'w', engine::kWhite},      {'r', engine::kRed},
                                {'g', {0, 255, 0}},    {'b', {0, 0, 255}},         {'y', {255, 255, 0}},
                                {'R', {128, 0, 0}},    {'p', {128, 0, 127}},       {'H', {128, 0, 0, 128}},
                                {'f', {0, 0, 0, 1}},   {'_', engine::kTransparent}};

inline engine::Color ink(char letter) { return std::ranges::find(kInks, letter, &Ink::letter)->color; }

inline engine::Image imageOf(const Art& art) {
    engine::Image image(static_cast<int>(art.front().size()), static_cast<int>(art.size()));
    auto pixel = image.pixels().begin();
    for (const std::string& row : art) pixel = std::ranges::transform(row, pixel, ink).out;
    return image;
}

inline engine::SpriteFrame frameOf(const Art& art) {
    return engine::SpriteFrame::whole(engine::make<engine::Texture>(imageOf(art)));
}

/// A colour that is no ink's reads as '?'.
inline Art artOf(const engine::Image& image) {
    Art art(static_cast<std::size_t>(image.height()));
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            const auto* found = std::ranges::find(kInks, image.pixel(column, row), &Ink::color);
            art[static_cast<std::size_t>(row)] += found == std::end(kInks) ? '?' : found->letter;
        }
    }
    return art;
}

}  // namespace testing_support
