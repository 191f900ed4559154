/*
 * Turns a card over in two halves that meet at the angle where it is edge-on, and swaps back and
 * face at that moment. The methods only build the actions; the caller runs them on the card, and
 * while they run the card refuses to be turned.
 */
#include "reading/MemoryCard.h"

namespace zorbi {
namespace {

constexpr float kFaceUp = 0;
constexpr float kFaceDown = 180;
constexpr float kSealTime = 0.24F;

// `orbit` is given a start and a sweep, so 180 to 90 becomes a sweep of -90.
ActionPtr turn(float seconds, float from, float to) { return act::orbit(seconds, from, to - from); }

}  // namespace

MemoryCard::MemoryCard(std::string item, const std::string& picture, float edgeOn)
    : Sprite(Sprite::require("res/turnOverTheCard/cardYellow.png")->frame()), item_(std::move(item)), edgeOn_(edgeOn) {
    setFlippedX(true);  // The back is seen from behind.
    face_ = add(Sprite::orEmpty("res/turnOverTheCard/cardWhite.png"), {.at = centre(), .z = 1, .tag = 1});
    picture_ = face_->add(Sprite::require(picture), {.at = centre(), .scale = 0.6F, .z = 1, .tag = 1});
    seal_ = face_->add(Sprite::orEmpty("res/turnOverTheCard/seal.png"), {.at = Vec2{width(), 0.04F * height()},
                                                                         .anchor = anchor::bottomRight,
                                                                         .scale = 3,
                                                                         .z = 1,
                                                                         .tag = 2,
                                                                         .opacity = 0});
    showImage();
}

ActionPtr MemoryCard::turnUp() {
    return act::sequence(
        turn(0.12F, kFaceDown, edgeOn_), [this] { showImage(); }, turn(0.12F, edgeOn_, kFaceUp));
}

ActionPtr MemoryCard::turnDown(float seconds) {
    return act::sequence(
        turn(seconds, kFaceUp, edgeOn_), [this] { hideImage(); }, turn(0.15F, edgeOn_, kFaceDown));
}

ActionPtr MemoryCard::stamp() {
    // The dimming and the shrinking seal run on the child sprites. The delay keeps the card's own
    // sequence going until the seal has come down from scale 3 to 0.7.
    return act::sequence(
        [this] {
            picture_->run(act::fadeTo(0.12F, 100));
            seal_->setOpacity(255);
            seal_->run(act::scaleTo(kSealTime, 0.7F));
        },
        act::delay(kSealTime));
}

void MemoryCard::showFace(bool shown) {
    // `canBeTurned` reads this opacity, so a card that is face up cannot be turned.
    setOpacity(shown ? 0 : 255);
    face_->setOpacity(shown ? 255 : 0);
    picture_->setOpacity(shown ? 255 : 0);
}

}  // namespace zorbi
