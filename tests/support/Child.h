#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/Search.h"

namespace testing_support {

/// Lengths of a frame that a host could hand over, the sensible ones aside.
inline const std::vector<double> kOddFrameLengths{
    std::numeric_limits<double>::infinity(),  1e9,  1e300, std::nan(""),
    -std::numeric_limits<double>::infinity(), -1e9, -0.0,  std::numeric_limits<double>::denorm_min()};

/// Plays through real touches on the stepped clock. Targets are named as `engine::findShown` takes them. Whatever the
/// child waits for in vain throws, which fails the test with a dump of the stage.
class Child {
public:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr double kPatience = 60;

    /// Seconds since the test began.
    double now() const { return static_cast<double>(frames_) * kFrame + unevenness_; }
    /// Runs before every frame, inside the engine's dispatch: where a host gives its answers.
    void onEveryFrame(std::function<void()> hook) { hooks_.push_back(std::move(hook)); }

    void frame(double seconds = kFrame);
    void wait(double seconds);
    /// Returns the seconds that it took.
    double waitUntil(const std::function<bool()>& condition, double patience = kPatience);
    engine::Node& waitFor(const std::string& target, double patience = kPatience);
    bool sees(const std::string& target) const { return engine::findShown(target) != nullptr; }

    /// Down and up; no time passes.
    void tap(engine::Vec2 point);
    void tap(const engine::Node& node) { tap(engine::middleOf(node)); }
    /// Waits until the target is shown.
    void tap(const std::string& target) { tap(waitFor(target)); }
    /// Taps the target every frame that it is shown until the tap has had its effect.
    void tapUntil(const std::string& target, const std::function<bool()>& effect);

    void press(engine::Vec2 point, int finger = 0);
    void moveTo(engine::Vec2 point, int finger = 0);
    void lift(engine::Vec2 point, int finger = 0);
    void cancel(engine::Vec2 point, int finger = 0);
    /// Presses at the first point, moves through the others, at most `stride` points a frame, and lifts.
    void drag(const std::vector<engine::Vec2>& path, float stride = 30);

    void back();

private:
    long frames_ = 0;
    /// What frames of other lengths have added.
    double unevenness_ = 0;
    std::vector<std::function<void()>> hooks_;
};

}  // namespace testing_support
