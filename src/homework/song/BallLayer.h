#pragma once

#include <functional>
#include <string>

#include "shared/Screen.h"

namespace zorbi {

/// The balls that a song throws up from below the screen, and their bursts.
class BallLayer : public Layer {
public:
    /// Launches a caption's ball, if its keyword asks for one. Throws a `SetupError` when a picture is missing.
    void addPhyBall(const std::string& keyword);
    /// Called every frame; once a second it drops the balls that have fallen out of sight.
    void sweep(float seconds);
    /// Bursts every ball above `floor` that covers `point`, and says whether there was one. `gone` follows each burst.
    bool burstAt(Vec2 point, float floor, const std::function<void()>& gone);

private:
    float sinceSweep_ = 0;
    std::size_t wordBalls_ = 0;
};

}  // namespace zorbi
