/*
 * Shows and hides a message card over the paper. The constructor builds everything once and leaves
 * it hidden; show and hide then switch visibility, opacity and the touch listener together.
 * Derived classes react to taps in touchBegan.
 */
#include "QJ_201802NewExercise/PopUp.h"

#include "QJ_201802NewExercise/PaperData.h"

namespace zorbi {

PopUp::PopUp(const std::string& name, const std::string& cardPicture, const std::string& message) {
    setName(name);
    // Lets one fade of the layer reach the shade and the card; the card needs the same setting to
    // pass it on to its texts.
    setCascadeOpacity(true);
    add(ColorLayer::create(kBlack.withAlpha(230)));

    hintCard_ =
        add(Sprite::orEmpty(paper::fixedFile(cardPicture)), {.at = percent(50, 55), .scale = 1.3F * fitFactor()});
    // The buttons are laid out on the card, and must stay within reach without its picture.
    if (!hintCard_->frame()) hintCard_->setSize({640, 460});
    hintCard_->setCascadeOpacity(true);
    hintCard_->add(Sprite::orEmpty(paper::fixedFile("icon_tishi.png")), {.at = paper::pointOf(*hintCard_, {50, 80})});
    messageLabel_ =
        hintCard_->add(Label::create(message, {paper::kSystemFont, 50, paper::kInk}), {.at = hintCard_->centre()});

    // Claims touches beside the card too, or they would fall through to the paper.
    const auto claim = [this](const Touch& touch) {
        touchBegan(touch.location);
        return true;
    };
    touchListener_ = listenToTouches({.began = claim, .swallows = true});
    // Needs the listener from the line above, which it disables.
    hide();
}

Ref<Label> PopUp::addFootLabel(const std::string& text, float xPercent) {
    return hintCard_->add(Label::create(text, {paper::kSystemFont, 40, kFootColor}),
                          {.at = paper::pointOf(*hintCard_, {xPercent, 12})});
}

void PopUp::show() {
    setVisible(true);
    touchListener_->setEnabled(true);
    run(act::fadeIn(kFadeInTime));
}

void PopUp::hide() {
    setVisible(false);
    // Lets the next show fade in from nothing.
    setOpacity(0);
    touchListener_->setEnabled(false);
}

}  // namespace zorbi
