/*
 * Builds the replay button from a board with separate sprites for headphones and eyes, so that
 * each can be animated by itself. The eyes start blinking in the constructor, while play and rest
 * touch only the headphones.
 */
#include "homework/Headset.h"

#include "app/PersonalApi.h"
#include "shared/FileNames.h"

namespace zorbi {
namespace {

constexpr const char* kAtRest = "gamePublic/image/light/headset_l1.png";
constexpr const char* kFrames = "gamePublic/image/light/headset_l";
constexpr int kFrameCount = 4;
constexpr float kFrameTime = 0.2F;

constexpr const char* kEyesOpen = "gamePublic/image/light/headset_eye_l1.png";
constexpr const char* kEyeFrames = "gamePublic/image/light/headset_eye_l";
constexpr int kEyeFrameCount = 2;
constexpr float kEyeFrameTime = 0.3F;
constexpr float kBlinkPause = 1;

constexpr int kForEver = 0;

}  // namespace

Ref<Headset> Headset::addTo(Node& page, Vec2 place) {
    // Only the board is required: without its picture this throws MissingPicture, whereas the
    // other parts fall back to empty sprites.
    return page.add(make<Headset>(Sprite::require(res::kRoundBoard)->frame()), {.at = percent(place), .z = 5});
}

Headset::Headset(SpriteFrame board) : Sprite(std::move(board)) {
    setName("headset");
    // No page lights the glow ring.
    add(Sprite::orEmpty(res::kHalo), {.at = Vec2{148, 158}, .z = -1, .visible = false});
    headsetSprite_ = add(Sprite::orEmpty(kAtRest), {.at = Vec2{148, 156}, .z = 1});
    const auto eyes = add(Sprite::orEmpty(kEyesOpen), {.at = Vec2{146, 155}, .z = 1});
    PersonalApi::init_Action(kEyeFrames, kEyeFrameCount, eyes, kForEver, true, kEyeFrameTime, true, kBlinkPause);
}

void Headset::play() {
    // Stops a running animation first, so that repeated calls do not pile up.
    rest();
    PersonalApi::init_Action(kFrames, kFrameCount, headsetSprite_, kForEver, true, kFrameTime, false, 0);
}

void Headset::rest() {
    headsetSprite_->stopActions();
    // Stopping alone would leave whichever frame was showing.
    headsetSprite_->setPicture(kAtRest);
}

}  // namespace zorbi
