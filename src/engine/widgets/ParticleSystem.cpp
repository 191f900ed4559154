/*
 * Ties an emitter to a node in the scene. A frame timer steps the emitter with the node's place in
 * the world, and `draw` turns every living particle into a spinning, tinted square. Birthplaces
 * are kept in world space, and only drawing decides whether the particles trail behind or move
 * with the node.
 */
#include "engine/widgets/ParticleSystem.h"

#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/widgets/ParticleEmitter.h"

namespace engine {
namespace {

Color mix(Color from, Color to, float fraction) {
    const auto channel = [fraction](float a, float b) {
        return static_cast<std::uint8_t>(std::lround(std::lerp(a, b, fraction)));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& file)
    : emitter_(std::make_unique<ParticleEmitter>(ParticleStyle::load(file))) {
    start();
}

// Defined here because `std::unique_ptr` needs the complete `ParticleEmitter` to delete it, and
// the header only declares that class.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::start() {
    emitter_->start();
    startFrameTimer("engine.particles", [this](float seconds) { step(seconds); });
}

// The timer runs on, so that the particles under way can finish their flight.
void ParticleSystem::stop() { emitter_->stop(); }

bool ParticleSystem::isEmitting() const { return emitter_->isEmitting(); }

void ParticleSystem::setSpeed(float speed) { emitter_->setSpeed(speed); }

void ParticleSystem::setRelative(bool relative) { relative_ = relative; }

void ParticleSystem::setRemovesWhenFinished(bool removes) { removesWhenFinished_ = removes; }

void ParticleSystem::step(float seconds) {
    emitter_->step(seconds, toWorld({}));
    // Both conditions matter: the list may be empty while births are still to come, and emission
    // may be over while particles still fly.
    if (removesWhenFinished_ && !isEmitting() && emitter_->particles().empty()) removeFromParent();
}

void ParticleSystem::draw(Canvas& canvas, const Pose& pose) {
    const ParticleStyle& style = emitter_->style();
    const Transform fromWorld = toWorldTransform().inverse();
    for (const auto& particle : emitter_->particles()) {
        // Stays below 1, since `step` drops particles that reach their lifetime, and that lifetime
        // is never 0.
        const float progress = particle.age / particle.lifetime;
        const float side = std::lerp(particle.startSize, style.endSize, progress);
        const float turn = toRadians(particle.spin * particle.age);
        // The square's x axis, as long as its side; a positive spin turns it clockwise. The y axis
        // below is the same vector turned a quarter to the left.
        const Vec2 across = Vec2{std::cos(turn), -std::sin(turn)} * side;
        // Taking the birthplace back through the node's present transform cancels the node's
        // movement since the birth.
        const Vec2 origin = relative_ ? Vec2{} : fromWorld(particle.birthplace);
        const Transform place{across, {-across.y, across.x}, origin + particle.offset()};
        canvas.picture(pose.transform * place, {-0.5F, -0.5F, 1, 1}, *style.texture, Rect::of(style.texture->size()),
                       mix(style.startColor, style.endColor, progress) * pose.tint, style.blend);
    }
}

}  // namespace engine
