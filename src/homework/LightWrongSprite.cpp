/*
 * Runs the hint sign through its states: hidden, lit with blinking eyes, and folding away.
 * Visibility and the canClick_ flag are kept apart, and a tap counts only while both hold. The
 * sign goes out through delayed hide actions that run on the sign itself, while the blinking runs
 * on the eyes.
 */
#include "homework/LightWrongSprite.h"

#include "app/PersonalApi.h"
#include "shared/FileNames.h"

namespace zorbi {
namespace {

constexpr const char* kSign = "gamePublic/image/light/i13_paizi_0001.png";
constexpr const char* kSignFrames = "gamePublic/image/light/i13_paizi_000";
constexpr const char* kEyes = "gamePublic/image/light/lighteye1.png";
constexpr const char* kEyeFrames = "gamePublic/image/light/lighteye";

constexpr float kLitTime = 2;
constexpr int kBlinks = 3;
constexpr float kBlinkFrameTime = 0.3F;
constexpr float kBlinkPause = 1;
constexpr int kFoldFrames = 6;
constexpr float kFoldFrameTime = 0.15F;

}  // namespace

Ref<LightWrongSprite> LightWrongSprite::create() {
    const Ref<Sprite> sign = Sprite::create(kSign);
    return sign ? make<LightWrongSprite>(sign->frame()) : nullptr;
}

Ref<LightWrongSprite> LightWrongSprite::addTo(Node& page, Vec2 position, float fit) {
    Ref<LightWrongSprite> sign = create();
    if (sign) page.add(sign, {.at = position, .scale = 2 * fit, .z = 10, .visible = false});
    return sign;
}

LightWrongSprite::LightWrongSprite(SpriteFrame sign) : Sprite(std::move(sign)) {
    setName("hintSign");
    eyes_ = add(Sprite::orEmpty(kEyes), {.at = Vec2{110, 284}, .scale = 0.5F, .z = 1});
}

void LightWrongSprite::showLight() {
    // Puts the unfolded board back, since clickLight plays its folding frames on this same sprite.
    setPicture(kSign);
    canClick_ = true;
    eyes_->stopActions();
    PersonalApi::init_Action(kEyeFrames, 2, eyes_, kBlinks, true, kBlinkFrameTime, true, kBlinkPause);
    eyes_->setVisible(true);
    setVisible(true);
    run(act::sequence(act::delay(kLitTime), act::hide()));
}

void LightWrongSprite::hideLight() {
    canClick_ = false;
    setVisible(false);
}

void LightWrongSprite::clickLight() {
    audio::playEffect(res::kWrongSound);
    canClick_ = false;
    // Cancels the delayed hide from showLight, which could otherwise cut the folding short.
    stopActions();
    eyes_->setVisible(false);
    PersonalApi::init_Action(kSignFrames, kFoldFrames, this, 1, true, kFoldFrameTime, false, 0);
    // Hides the sign once the six frames of 0.15 seconds have had their time, after 0.9 seconds.
    run(act::sequence(act::delay(kFoldFrames * kFoldFrameTime), act::hide()));
}

}  // namespace zorbi
