#pragma once

#include <random>
#include <vector>

#include "engine/widgets/ParticleStyle.h"

namespace engine {

/// The births, flights and deaths of a particle system's particles.
class ParticleEmitter {
public:
    /// All but the age is fixed at birth, so that the flight does not depend on the frame rate.
    struct Particle {
        Vec2 birthplace;  ///< Where the emitter was, in the scene's space.
        Vec2 start;
        Vec2 velocity;
        Vec2 acceleration;
        float startSize = 0;
        float spin = 0;
        float lifetime = 0;
        float age = 0;

        /// From the emitter.
        Vec2 offset() const { return start + velocity * age + acceleration * (age * age / 2); }
    };

    explicit ParticleEmitter(ParticleStyle style);

    void start();
    void stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }
    void setSpeed(float speed) { style_.speed.mean = speed; }
    /// `place` is where the emitter is now.
    void step(float seconds, Vec2 place);

    const ParticleStyle& style() const { return style_; }
    const std::vector<Particle>& particles() const { return particles_; }

private:
    float pick(ParticleStyle::Spread spread);
    void emit(Vec2 place);

    ParticleStyle style_;
    /// Its own, because the shared generator decides what a child is asked and must not depend on decoration.
    std::minstd_rand random_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float birthsDue_ = 0;
    bool emitting_ = false;
};

}  // namespace engine
