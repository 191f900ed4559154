/*
 * Moves a hand about the screen and lets it tap in an endless loop. Each public move first stops
 * what is running and resets the scale, since a loop may be cut off while the hand is enlarged.
 */
#include "QJ_201802NewExercise/HintHand.h"

#include "QJ_201802NewExercise/PaperLook.h"

namespace zorbi {

HintHand::HintHand() : Sprite(paper::fixedPicture("hand.png")->frame()) {}

void HintHand::pointAt(Vec2 position) {
    handRecover();
    setPosition(position);
    handTouch();
}

void HintHand::glideTo(Vec2 position, float seconds, std::function<void()> arrived) {
    handRecover();
    // The tapping starts as an action of its own, so its endless loop does not keep the sequence
    // from reaching arrived.
    run(act::sequence(
        act::moveTo(seconds, position), [this] { handTouch(); }, std::move(arrived)));
}

void HintHand::leave() {
    handRecover();
    run(act::fadeOut(0.3F));
}

void HintHand::handTouch() {
    const auto moveTo = [](Vec2 point, float scale) {
        return act::together(act::moveTo(0.2F, point), act::scaleTo(0.2F, scale * fitFactor()));
    };
    // The position is read once, when the loop is built, so the hand must already be at its goal.
    run(act::forever(act::sequence(moveTo(position(), 1), act::delay(0.3F), moveTo(position() - Vec2{0, 50}, 1.3F))));
}

void HintHand::handRecover() {
    stopActions();
    setScale(fitFactor());
}

}  // namespace zorbi
