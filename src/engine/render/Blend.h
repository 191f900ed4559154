#pragma once

namespace engine {

enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha, DestinationAlpha };

/// The default covers what lies behind, for colours that are multiplied by their alpha.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

/// No blending at all.
inline constexpr Blend kReplace{BlendFactor::One, BlendFactor::Zero};

}  // namespace engine
