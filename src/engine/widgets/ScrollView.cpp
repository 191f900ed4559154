/*
 * Scrolls content inside a clipping window. An offset of 0 shows the top and `range()` the bottom;
 * `scrollTo` places both content and bar to match. A touch starts the motion timer. While the
 * finger is down, drags move the content at once and the timer only measures their speed;
 * afterwards the timer lets the content coast and spring back, until `rest` stops it.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/widgets/RoundedBox.h"

namespace engine {
namespace {

constexpr const char* kMotionTimer = "engine.scroll";
constexpr float kPullBeyondEnd = 0.5F;
constexpr float kRestingSpeed = 10;
constexpr float kRestingOvershoot = 0.5F;

// Rates of exponential decay, for each second.
constexpr float kFriction = 3;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kSpring = 12;
constexpr float kVelocityMemory = 30;

constexpr int kBarZ = 2;
constexpr float kDefaultBarWidth = 20;
constexpr Vec2 kBarInset{20, 20};
constexpr Color kBarColor{104, 72, 40, 150};

float decay(float rate, float seconds) { return std::exp(-rate * seconds); }

/// Shows its children only inside its own box.
class Window final : public Node {
protected:
    void drawSubtree(Canvas& canvas, const Pose& pose) override {
        // The scissor must be popped after the children are drawn, or it would clip what comes
        // later as well.
        canvas.pushScissor(pose.transform, Rect::of(size()));
        Node::drawSubtree(canvas, pose);
        canvas.popScissor();
    }
};

}  // namespace

// `content_` is added to `window_`, so it must stay declared after it in the class. The bar's
// infinite radius is cut down by `RoundedBox` to half its shorter side.
ScrollView::ScrollView()
    : window_(add(make<Window>())),
      content_(window_->add(Node::create())),
      bar_(add(make<RoundedBox>(Size{kDefaultBarWidth, 0}, INFINITY, kBarColor), {.z = kBarZ, .visible = false})),
      touch_(*this,
             {.hits = [this](Vec2 location) { return isTouchableAt(location); },
              .began = [this](const Touch&) { grab(); },
              .moved = [this](const Touch& touch) { drag(toLocal(touch.location).y - toLocal(touch.previous).y); },
              .ended = [](const Touch&) {},
              .cancelled = [this] { velocity_ = 0; }}) {
    window_->setCascadeOpacity(true);
    content_->setCascadeOpacity(true);
}

void ScrollView::setContentSize(Size size) {
    // The size asked for is kept apart from the size in use: content of 300 becomes 400 in a view
    // of 400, and goes back to 300 when the view shrinks to 200.
    wantedContentSize_ = size;
    content_->setSize({std::max(size.width, width()), std::max(size.height, height())});
    velocity_ = 0;
    scrollTo(0);
}

void ScrollView::setSize(Size size) {
    Node::setSize(size);
    window_->setSize(size);
    setContentSize(wantedContentSize_);
}

void ScrollView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) touch_.cancel();
}

void ScrollView::setSwallows(bool swallows) { touch_.setSwallows(swallows); }

void ScrollView::setBarAlwaysShown(bool always) {
    barAlwaysShown_ = always;
    placeBar();
}

float ScrollView::barWidth() const { return bar_->width(); }

void ScrollView::setBarWidth(float width) {
    bar_->setSize({width, bar_->height()});
    placeBar();
}

Vec2 ScrollView::barInset() const { return kBarInset; }

void ScrollView::onExit() {
    touch_.cancel();
    rest();
}

bool ScrollView::isTouchableAt(Vec2 location) const {
    return touchEnabled_ && isShown() && Rect::of(size()).contains(toLocal(location));
}

float ScrollView::range() const { return std::max(0.0F, content_->height() - height()); }

// Signed, and 0 between the ends: with a range of 500, an offset of -30 gives -30 and one of 520
// gives 20.
float ScrollView::overshoot() const { return offset_ - std::clamp(offset_, 0.0F, range()); }

void ScrollView::scrollTo(float offset) {
    offset_ = offset;
    // Content of 800 in a view of 300 has a range of 500: at offset 0 it lies at y -500, with its
    // top edge at the view's, and at offset 500 it lies at y 0.
    content_->setY(offset_ - range());
    placeBar();
}

void ScrollView::placeBar() {
    // The motion timer doubles as the sign that the content is moving. Without a range there is no
    // bar, which also keeps the division by `range()` below from dividing by 0.
    bar_->setVisible(range() > 0 && (barAlwaysShown_ || hasTimer(kMotionTimer)));
    if (!bar_->isVisible()) return;
    const float track = std::max(0.0F, height() - 2 * kBarInset.y);
    // Pulling beyond an end shortens the bar: a view of 300 on content of 600 has a share of 0.5,
    // and of 0.4 when pulled 150 too far.
    const float share = height() / (content_->height() + std::abs(overshoot()));
    const float length = std::max(barWidth(), track * share);
    const float travelled = (track - length) * std::clamp(offset_ / range(), 0.0F, 1.0F);
    bar_->setSize({barWidth(), length});
    bar_->setPosition({width() - kBarInset.x, height() - kBarInset.y - travelled - length / 2});
}

void ScrollView::grab() {
    velocity_ = 0;
    draggedThisFrame_ = 0;
    startFrameTimer(kMotionTimer, [this](float seconds) { move(seconds); });
}

void ScrollView::drag(float distance) {
    // The part of the way that leads further beyond an end is held back.
    const float free = std::clamp(offset_ + distance, std::min(offset_, 0.0F), std::max(offset_, range())) - offset_;
    // With a range of 500, a drag of 30 from 490 has 10 free and 20 held back to half, so it ends
    // at 510. Dragging back from beyond an end is free all the way.
    const float moved = free + (distance - free) * kPullBeyondEnd;
    draggedThisFrame_ += moved;
    scrollTo(offset_ + moved);
}

void ScrollView::move(float seconds) {
    // The speed below is a distance divided by this time.
    if (seconds <= 0) return;
    if (!touch_.isDown()) return coast(seconds);
    // Takes the sum of the frame's drags and resets it. A finger that lies still measures 0, so
    // the speed fades before it is lifted.
    const float latest = std::exchange(draggedThisFrame_, 0.0F) / seconds;
    // Smooths the speed alike at any frame rate: in a frame of 1/60 second about 61 % of the old
    // speed stays and 39 % comes from the latest.
    velocity_ = std::lerp(latest, velocity_, decay(kVelocityMemory, seconds));
}

void ScrollView::coast(float seconds) {
    const float friction = overshoot() == 0 ? kFriction : kFrictionBeyondEnd;
    const float slowed = velocity_ * decay(friction, seconds);
    // The exact way covered while the speed decays, whatever the frame's length: from 300 at a
    // friction of 3, the content coasts 100 in all.
    offset_ += (std::exchange(velocity_, slowed) - slowed) / friction;
    // The spring takes back a share of the overshoot, about 18 % in 1/60 second, and does nothing
    // between the ends.
    scrollTo(offset_ - overshoot() * (1 - decay(kSpring, seconds)));
    // Slowness alone is not enough, because content that has stopped beyond an end must still
    // spring back.
    if (std::abs(velocity_) < kRestingSpeed && std::abs(overshoot()) < kRestingOvershoot) rest();
}

void ScrollView::rest() {
    // The timer has to go before `scrollTo`, whose call to `placeBar` would otherwise still see
    // motion and leave the bar showing.
    stopTimer(kMotionTimer);
    velocity_ = 0;
    scrollTo(std::clamp(offset_, 0.0F, range()));
}

}  // namespace engine
