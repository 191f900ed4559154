#include "engine/input/SingleTouch.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr const char* kWatchTimer = "engine.finger";

}  // namespace

SingleTouch::SingleTouch(Node& owner, Handlers handlers) : owner_(owner), handlers_(std::move(handlers)) {
    const auto moved = [this](const Touch& touch) {
        if (finger_ == touch.id) handlers_.moved(touch);
    };
    const auto ended = [this](const Touch& touch) {
        if (finger_ != touch.id) return;
        forgetFinger();
        handlers_.ended(touch);
    };
    const auto cancelled = [this](const Touch& touch) {
        if (finger_ == touch.id) cancel();
    };
    listener_ = owner_.listenToTouches({.began = [this](const Touch& touch) { return begin(touch); },
                                        .moved = moved,
                                        .ended = ended,
                                        .cancelled = cancelled,
                                        .swallows = true});
}

void SingleTouch::listen() { owner_.addTouchListener(listener_); }

void SingleTouch::cancel() {
    if (!finger_) return;
    forgetFinger();
    handlers_.cancelled();
}

bool SingleTouch::begin(const Touch& touch) {
    if (finger_ == touch.id) cancel();
    cancelIfLifted();
    if (!handlers_.hits(touch.location)) return false;
    if (finger_) return true;

    finger_ = touch.id;
    owner_.startFrameTimer(kWatchTimer, [this](float) { cancelIfLifted(); });
    handlers_.began(touch);
    return true;
}

void SingleTouch::forgetFinger() {
    finger_.reset();
    owner_.stopTimer(kWatchTimer);
}

void SingleTouch::cancelIfLifted() {
    if (finger_ && !Director::get().isFingerDown(*finger_)) cancel();
}

}  // namespace engine
