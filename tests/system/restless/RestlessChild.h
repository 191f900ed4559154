#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/Child.h"
#include "system/restless/Dice.h"

namespace restless {

/// Two fingers that never keep still. They mostly aim at what is on stage, so that pages do get finished.
class RestlessChild {
public:
    /// `afterInput` runs after each single touch or key.
    RestlessChild(testing_support::Child& child, Dice& dice, std::function<void()> afterInput);

    /// Moves the fingers on by one frame. Says what the child has begun to do, if anything: that is one event.
    std::optional<std::string> fidget(double secondsOnPage);
    /// Takes the fingers off the screen and brings the app back.
    void calmDown();

private:
    using Vec2 = engine::Vec2;
    struct Step {
        engine::TouchPhase phase;
        Vec2 point;
        /// The next step comes in the same frame.
        bool hurried = false;
    };
    using Finger = std::deque<Step>;

    std::string begin(Finger& finger, double secondsOnPage);
    std::string interrupt();
    void comeBack();
    void move(std::size_t finger);

    std::string tap(Finger& finger, Vec2 point);
    std::string drag(Finger& finger, const std::vector<Vec2>& path, float stride);

    testing_support::Child& child_;
    Dice& dice_;
    std::function<void()> afterInput_;
    /// The mean seconds between two events, and the chances that one is Next, a way out or a spell in the background.
    double pace_;
    double nextChance_;
    double leaveChance_;
    double awayChance_;

    std::array<Finger, 2> fingers_;
    double nextEvent_ = 0;
    std::optional<double> awayUntil_;
};

}  // namespace restless
