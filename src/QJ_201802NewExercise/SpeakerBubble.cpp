/*
 * Shows a round button whose icon is animated by speakAction and put back to rest by
 * speakStopAction. Stopping also sets the resting picture again, because ending the actions does
 * not by itself choose a picture.
 */
#include "QJ_201802NewExercise/SpeakerBubble.h"

#include "QJ_201802NewExercise/PaperData.h"
#include "QJ_201802NewExercise/PaperLook.h"
#include "app/PersonalApi.h"

namespace zorbi {

namespace {
constexpr const char* kRestingIcon = "speak3.png";
}

SpeakerBubble::SpeakerBubble()
    : Sprite(paper::fixedPicture("speakCircle.png")->frame()),
      icon_(add(paper::fixedPicture(kRestingIcon), {.at = Vec2{40, 40}})) {
    setCascadeOpacity(true);
}

void SpeakerBubble::speakAction() {
    PersonalApi::init_Action(paper::fixedFile("speak"), 3, icon_, 0, true, 0.15F, false, 0);
}

void SpeakerBubble::speakStopAction() {
    icon_->stopActions();
    icon_->setPicture(paper::fixedFile(kRestingIcon));
}

}  // namespace zorbi
