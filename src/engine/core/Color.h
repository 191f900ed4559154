/*
 * Holds a colour as four 8-bit channels, opaque white by default, and tints one colour by another.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// Two channels multiplied, each as a fraction of 255, and rounded.
    static constexpr std::uint8_t times(int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); }

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    // Alpha is multiplied too. White changes nothing, and 128 by 128 gives (16384 + 127) / 255 =
    // 64.
    constexpr Color operator*(Color o) const { return {times(r, o.r), times(g, o.g), times(b, o.b), times(a, o.a)}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine
