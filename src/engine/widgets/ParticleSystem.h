#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class ParticleEmitter;

/// Emits particles from its position, as a particle file says (docs/file-formats.md). It starts by itself.
class ParticleSystem : public Node {
public:
    /// A file that cannot be read gives a system that emits nothing and is finished at once.
    static Ref<ParticleSystem> create(const std::string& file) { return make<ParticleSystem>(file); }
    explicit ParticleSystem(const std::string& file);
    ~ParticleSystem() override;

    /// Starts afresh.
    void start();
    /// Emits no more; the particles under way live on.
    void stop();
    bool isEmitting() const;

    /// Replaces the file's launch speed.
    void setSpeed(float speed);
    /// Particles move with the node. By default they stay behind, as a trail.
    void setRelative(bool relative);
    /// The node removes itself when its last particle has died.
    void setRemovesWhenFinished(bool removes);

protected:
    void draw(Canvas& canvas, const Pose& pose) override;

private:
    void step(float seconds);

    std::unique_ptr<ParticleEmitter> emitter_;
    bool relative_ = false;
    bool removesWhenFinished_ = false;
};

}  // namespace engine
