#pragma once

#include <string>

#include "engine/render/Blend.h"
#include "engine/render/Texture.h"

namespace engine {

/// What a particle file says; docs/file-formats.md explains the fields.
struct ParticleStyle {
    struct Spread {
        float mean = 0;
        float variance = 0;
    };

    /// A file that cannot be read gives a style without particles, and a log line.
    static ParticleStyle load(const std::string& file);

    Ref<Texture> texture;
    std::size_t maxParticles = 0;
    float duration = 0;
    Spread lifetime;
    Spread angle;
    Spread speed;
    float radialAcceleration = 0;
    Vec2 gravity;
    Vec2 spread;
    Spread startSize;
    float endSize = 0;
    Spread spin;
    Color startColor;
    Color endColor;
    Blend blend;
};

}  // namespace engine
