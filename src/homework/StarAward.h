#pragma once

#include "shared/Screen.h"

namespace zorbi {

/// The star that appears where a question was solved, flies into the jar and makes it sparkle.
class StarAward {
public:
    StarAward(Node& parent, Sprite& jar);

    void show(Vec2 position);
    /// Hides the star, also in mid-flight.
    void hideStarAction();
    /// Fades the jar out and gives it its plain picture; it fades in again if `showAgain`.
    void resetJar(bool showAgain);

    /// What a page waits after a star: 0 until the run's first.
    float starTime() const { return starTime_; }

private:
    void starFlyAction();

    Ref<Sprite> jar_;
    Ref<Sprite> star_;
    Ref<ParticleSystem> trail_;
    float starTime_ = 0;
};

}  // namespace zorbi
