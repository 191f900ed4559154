/*
 * Lays the two microphone pictures and the ring on the circle and switches between them by opacity
 * alone. A round runs through appearing, starting the ring, stopping it and disappearing, and the
 * last step resets the parts for the next round.
 */
#include "reading/GameMicrophone.h"

namespace zorbi {

GameMicrophone::GameMicrophone() : Sprite(Sprite::require("res/selectAndSpeak/grayCircle.png")->frame()) {
    pressed_ = add(Sprite::orEmpty("res/selectAndSpeak/yellowMicDown.png"), {.at = centre(), .scale = 0.5F});
    raised_ = add(Sprite::orEmpty("res/selectAndSpeak/yellowMicUp.png"),
                  {.at = Vec2{width() * 0.5F, height() * 0.47F}, .scale = 0.5F});
    ring_ = add(ProgressTimer::create("res/selectAndSpeak/yellowAnnulus.png", ProgressTimer::Shape::Radial),
                {.at = centre(), .name = "ring", .opacity = 0});
    disappear();
}

void GameMicrophone::appear() {
    run(act::fadeIn(0.05F));
    raised_->run(act::fadeIn(0.05F));
}

// A tap counts shortly before the fade-in is complete, from opacity 201 of 255.
bool GameMicrophone::isReady() const { return raised_->opacity() > 200 && ring_->percentage() == 0; }

void GameMicrophone::startRing(float seconds) {
    setOpacity(255);
    raised_->stopActions();  // A quick tap can come while it is still fading in.
    raised_->setOpacity(0);
    pressed_->run(act::fadeIn(0.2F));
    // Filling starts after the 0.1 second fade, so the ring is full at `seconds` + 0.1.
    ring_->run(act::sequence(act::fadeIn(0.1F), act::progressFromTo(seconds, 0, 100)));
}

void GameMicrophone::stopRing() {
    ring_->stopActions();
    ring_->run(act::fadeOut(0.2F));
}

void GameMicrophone::disappear() {
    forEachInSubtree([](Node& part) {
        // A fade still running would raise the opacity again.
        part.stopActions();
        part.setOpacity(0);
    });
    ring_->setPercentage(0);
}

}  // namespace zorbi
