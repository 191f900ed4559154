/*
 * Turns a player's actions into touches and key releases for the director, and moves time on one
 * frame after another. The waits are built on waitUntil, which calls frame until its condition
 * holds or patience runs out. Taps by name go through waitFor, so they may let time pass first,
 * while press, moveTo and lift never do.
 */
#include "support/Child.h"

#include <cmath>
#include <stdexcept>

#include "engine/platform/MessageBox.h"
#include "engine/scene/Director.h"

namespace testing_support {

using namespace engine;

namespace {

[[noreturn]] void giveUp(const std::string& what) {
    const auto& box = messageBox::current();
    throw std::runtime_error("waited in vain for " + what + (box ? "; message box: " + box->text : "") + "\n" +
                             describeStage());
}

}  // namespace

void Child::frame(double seconds) {
    ++frames_;
    // Keeps now() equal to the sum of all frame lengths, whatever they were.
    unevenness_ += seconds - kFrame;
    for (const auto& hook : hooks_) Director::get().dispatch(hook);
    Director::get().step(seconds);
}

void Child::wait(double seconds) {
    // Rounded to whole frames: 5 seconds are 300 frames, 0.001 seconds none.
    for (long left = std::lround(seconds / kFrame); left > 0; --left) frame();
}

double Child::waitUntil(const std::function<bool()>& condition, double patience) {
    const double start = now();
    // Tested before the first frame, so a condition that already holds costs no time and returns
    // 0.
    while (!condition()) {
        if (now() - start > patience) giveUp("a condition");
        frame();
    }
    return now() - start;
}

Node& Child::waitFor(const std::string& target, double patience) {
    const double deadline = now() + patience;
    // The condition also ends at the deadline, a second before waitUntil would give up, so that
    // the error below can name the target.
    waitUntil([&] { return sees(target) || now() >= deadline; }, patience + 1);
    if (!sees(target)) giveUp('"' + target + '"');
    return *findShown(target);
}

void Child::tap(Vec2 point) {
    press(point);
    lift(point);
}

void Child::tapUntil(const std::string& target, const std::function<bool()>& effect) {
    waitUntil([&] {
        if (!effect() && sees(target)) tap(target);
        return effect();
    });
}

void Child::press(Vec2 point, int finger) { Director::get().touch(TouchPhase::Began, finger, point); }
void Child::moveTo(Vec2 point, int finger) { Director::get().touch(TouchPhase::Moved, finger, point); }
void Child::lift(Vec2 point, int finger) { Director::get().touch(TouchPhase::Ended, finger, point); }
void Child::cancel(Vec2 point, int finger) { Director::get().touch(TouchPhase::Cancelled, finger, point); }

void Child::drag(const std::vector<Vec2>& path, float stride) {
    press(path.front());
    for (std::size_t i = 1; i < path.size(); ++i) {
        // A leg of 100 points at a stride of 30 takes 4 moves of 25. A leg of no length takes
        // none.
        const auto steps = static_cast<int>(std::ceil(path[i - 1].distanceTo(path[i]) / stride));
        for (int step = 1; step <= steps; ++step) {
            frame();
            moveTo(path[i - 1] + (path[i] - path[i - 1]) * (static_cast<float>(step) / static_cast<float>(steps)));
        }
    }
    lift(path.back());
}

void Child::back() { Director::get().releaseKey(kBackKey); }

}  // namespace testing_support
