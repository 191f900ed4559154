/*
 * Builds a tree of nodes from a skeleton and moves them along the tracks of one movement at a
 * time. Starting a movement sets the pose at once and runs a frame timer, whose steps move the
 * clock on and pose the bones again. The node list, the skeleton's bones and each movement's
 * tracks share one index, so their order must stay the same.
 */
#include "engine/skeleton/Armature.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/Sprite.h"

namespace engine {
namespace {

// The "engine." prefix keeps stopTimers from ending this timer.
constexpr auto kMovementTimer = "engine.movement";

}  // namespace

Ref<Armature> Armature::create(const std::string& file) {
    auto skeleton = Skeleton::read(file);
    return skeleton ? make<Armature>(std::move(*skeleton)) : nullptr;
}

Armature::Armature(Skeleton skeleton) : skeleton_(std::move(skeleton)) {
    setCascadeOpacity(true);
    for (const Skeleton::Bone& bone : skeleton_.bones) {
        // A parent always has a lower index than its child, so its node already exists here.
        Node& parent = bone.parent ? *bones_[*bone.parent] : *this;
        const auto joint = parent.add(Node::create(), {.at = bone.position, .z = bone.z, .name = bone.name});
        joint->setCascadeOpacity(true);
        if (!bone.frame.empty()) joint->add(Sprite::fromSheet(bone.frame), {.anchor = bone.anchor});
        bones_.push_back(joint);
    }
}

void Armature::play(const std::string& name) {
    if (!skeleton_.movements.contains(name)) return;
    movement_ = name;
    time_ = 0;
    strikePose();
    // If the timer already runs this does nothing, and the running one carries on with the new
    // movement, since advance looks up movement_ at each step.
    startFrameTimer(kMovementTimer, [this](float seconds) { advance(seconds); });
}

void Armature::advance(float seconds) {
    const Skeleton::Movement& playing = skeleton_.movements.at(movement_);
    // With a duration of 2, going from 1.9 by 0.3 gives 0.2 in a loop, and stops at exactly 2
    // otherwise. A looping time thus stays below the duration and never gets past the return
    // below.
    time_ = playing.loops ? std::fmod(time_ + seconds, playing.duration) : std::min(time_ + seconds, playing.duration);
    strikePose();
    if (time_ < playing.duration) return;

    // The timer must stop before the handler runs; otherwise a play() in the handler would find
    // the key in use, and this stop would then end the new movement.
    stopTimer(kMovementTimer);
    // A copy, because the handler may start another movement.
    if (onComplete_) onComplete_(std::string(movement_));
}

void Armature::strikePose() {
    const Skeleton::Movement& playing = skeleton_.movements.at(movement_);
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const Skeleton::Key key = Skeleton::sample(playing.tracks[i], time_);
        bones_[i]->setPosition(skeleton_.bones[i].position + key.offset);
        bones_[i]->setRotation(key.rotation);
        bones_[i]->setScale(key.scale);
    }
}

}  // namespace engine
