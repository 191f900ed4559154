/*
 * Shows a picture that follows the touch and calls onTap_ when the finger lifts inside. The touch
 * callbacks set held_, frame() chooses a picture from held_ and enabled_, and draw() centres it on
 * the button's box. isTappableAt() is asked at the start, at each move and at the end, so a button
 * disabled or hidden meanwhile does not fire.
 */
#include "engine/widgets/Button.h"

#include "engine/render/Caches.h"
#include "engine/render/Canvas.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr float kHeldGrowth = 1.1F;

// No file name gives an empty frame, which frame() and draw() test for.
SpriteFrame optionalFrame(const std::string& file) { return file.empty() ? SpriteFrame{} : frames::ofFile(file); }

}  // namespace

Button::Button(const Pictures& pictures, std::function<void()> onTap)
    : touch_(*this, {.hits = [this](Vec2 location) { return isTappableAt(location); },
                     .began = [this](const Touch&) { held_ = true; },
                     .moved = [this](const Touch& touch) { held_ = isTappableAt(touch.location); },
                     .ended = [this](const Touch& touch) { lift(touch.location); },
                     .cancelled = [this] { held_ = false; }}),
      onTap_(std::move(onTap)) {
    setAnchor(anchor::centre);
    setPictures(pictures);
}

Button::~Button() = default;

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) touch_.cancel();
}

void Button::setPictures(const Pictures& pictures) {
    normal_ = optionalFrame(pictures.normal);
    pressed_ = optionalFrame(pictures.pressed);
    disabled_ = optionalFrame(pictures.disabled);
    Node::setSize(normal_.area.size());
    // The centre moves with the size of the new normal picture.
    if (title_) title_->setPosition(centre());
}

Label& Button::setTitle(const std::string& text, float fontSize) {
    // The label is made once; later calls change its text and size.
    if (!title_) title_ = add(Label::create("", {.align = Align::Centre}), {.at = centre()});
    title_->setText(text);
    title_->setFontSize(fontSize);
    setCascadeOpacity(true);
    return *title_;
}

const SpriteFrame& Button::frame() const {
    if (!enabled_ && disabled_) return disabled_;
    return held_ && pressed_ ? pressed_ : normal_;
}

void Button::draw(Canvas& canvas, const Pose& pose) {
    const SpriteFrame& shown = frame();
    if (!shown) return;
    // Without a pressed picture, 100 x 40 grows to 110 x 44 with its corner at (-5, -2), while the
    // tap area stays 100 x 40.
    const Size box = shown.area.size() * (held_ && !pressed_ ? kHeldGrowth : 1);
    const Vec2 corner = centre() - box.centre();
    canvas.picture(pose.transform, {corner.x, corner.y, box.width, box.height}, *shown.texture, shown.area, pose.tint);
}

bool Button::isTappableAt(Vec2 location) const {
    return enabled_ && normal_ && isShown() && Rect::of(size()).contains(toLocal(location));
}

void Button::lift(Vec2 location) {
    // Cleared before the callback runs, so that onTap_ finds the button at rest.
    held_ = false;
    if (isTappableAt(location) && onTap_) onTap_();
}

}  // namespace engine
