/*
 * Keeps the list of living particles and moves it through time. A step ages them, drops the dead,
 * and then adds the births that the elapsed time has earned. Nothing is born until `start` has
 * switched emission on, and after it ends further steps still age the particles that are left.
 */
#include "engine/widgets/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kShortestLife = 0.001F;

/// No two emitters look alike, yet a run can be replayed.
std::uint_fast32_t nextSeed() {
    static std::mt19937 seeds;
    return seeds();
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleStyle style) : style_(std::move(style)), random_(nextSeed()) {}

void ParticleEmitter::start() {
    particles_.clear();
    elapsed_ = 0;
    // A duration of 0 is a single burst: every birth is due at once, and the first step makes them
    // and then ends the emission.
    birthsDue_ = style_.duration == 0 ? static_cast<float>(style_.maxParticles) : 0;
    emitting_ = style_.maxParticles > 0;
}

void ParticleEmitter::step(float seconds, Vec2 place) {
    for (Particle& particle : particles_) particle.age += seconds;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting_) return;

    const bool endless = style_.duration < 0;
    // The last step counts only up to the end of the duration, so a long frame earns no extra
    // births.
    const float emitted = endless ? seconds : std::min(seconds, style_.duration - elapsed_);
    // At this rate births balance deaths near the maximum: 50 particles that live 2 seconds make
    // 25 a second, so a step of 0.02 seconds earns half a birth.
    birthsDue_ += emitted * static_cast<float>(style_.maxParticles) / std::max(style_.lifetime.mean, kShortestLife);
    for (; birthsDue_ >= 1 && particles_.size() < style_.maxParticles; --birthsDue_) emit(place);
    // Births that found no room are forgotten but for one, or they would pile up and burst out
    // later.
    birthsDue_ = std::min(birthsDue_, 1.0F);

    elapsed_ += seconds;
    emitting_ = endless || elapsed_ < style_.duration;
}

float ParticleEmitter::pick(ParticleStyle::Spread spread) {
    return spread.mean + spread.variance * std::uniform_real_distribution<float>(-1, 1)(random_);
}

void ParticleEmitter::emit(Vec2 place) {
    const float angle = toRadians(pick(style_.angle));
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    particles_.push_back({
        .birthplace = place,
        .start = {pick({0, style_.spread.x}), pick({0, style_.spread.y})},
        .velocity = direction * pick(style_.speed),
        .acceleration = direction * style_.radialAcceleration + style_.gravity,
        .startSize = std::max(0.0F, pick(style_.startSize)),
        .spin = pick(style_.spin),
        .lifetime = std::max(kShortestLife, pick(style_.lifetime)),
    });
}

}  // namespace engine
