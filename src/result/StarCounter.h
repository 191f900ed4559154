#pragma once

#include <array>
#include <functional>

#include "shared/Screen.h"

namespace zorbi {

/// The machine whose three reels count the stars. The child sets them turning; they stop once they are allowed to.
class StarCounter {
public:
    /// `onCounted` is called when the last reel has stopped.
    StarCounter(Node& board, int stars, std::function<void()> onCounted);

    void allowToStop() { mayStop_ = true; }
    /// How long after the count the reels have given their last pulse and rest.
    float celebrationTime() const;

private:
    struct Reel {
        Ref<Sprite> sprite;
        int digit = 0;
        /// Full turns of the final count, so that the reels stop from right to left.
        int turns = 0;
    };

    void addDecoration();
    void clickBtn();
    void coinNumberActionListen();
    void coinNumberAction();
    void celebrate();
    float lastPulseDelay() const;

    Node& board_;
    std::function<void()> onCounted_;
    std::array<Reel, 3> reels_;
    Ref<Button> button_;
    Ref<Sprite> buttonGlow_;
    Ref<Sprite> leverUp_;
    Ref<Sprite> leverDown_;
    bool mayStop_ = false;
};

/// Adds a particle file that plays once, as the result screen's bursts do.
void addBurst(Node& board, const std::string& file, float speed, const Placement& placement);

}  // namespace zorbi
