/*
 * Puts a text or a picture on a stretchable plate to make an answer button. Both factories
 * construct the button first, which gives it the plate's own size and a scale. A text may then
 * make it taller, and setFace stretches the plate to the final size.
 */
#include "QJ_201802NewExercise/OptionButton.h"

#include <algorithm>

#include "QJ_201802NewExercise/PaperData.h"
#include "QJ_201802NewExercise/PaperLook.h"

namespace zorbi {

namespace {

constexpr Rect kStretches{60, 60, 476, 42};
/// The shadow along the picture's lower edge.
constexpr float kLip = 18;

}  // namespace

Ref<OptionButton> OptionButton::withText(const std::string& text) {
    auto button = make<OptionButton>(text);
    const float wrapWidth = 0.9F * button->scaledSize().width;
    const auto label = Label::create(text, {paper::kFont, 53, paper::kInk, Align::Centre, wrapWidth});
    // A label 200 high needs a button of at least 215, while a short text leaves the plate's
    // height as it is.
    button->setSize({button->width(), std::max(button->height(), label->height() + 15)});
    button->setFace(label);
    return button;
}

Ref<OptionButton> OptionButton::withPicture(const std::string& path, const ErrorSite& site) {
    auto button = make<OptionButton>(path);
    button->setFace(paper::namedPicture(path, site));
    return button;
}

OptionButton::OptionButton(const std::string& name)
    : plate_(add(NinePatch::require(paper::fixedFile("but1.png"), kStretches), {.anchor = anchor::bottomLeft})) {
    setName(name);
    setSize(plate_->size());
    setScale(fitFactor());
}

// Call it after the last setSize, because the plate takes the button's size as it is now.
void OptionButton::setFace(const Ref<Node>& face) {
    plate_->setSize(size());
    add(face, {.at = centre() + Vec2{0, kLip / 2}});
}

void OptionButton::setChosen(bool chosen) {
    plate_->setPicture(paper::fixedFile(chosen ? "but2.png" : "but1.png"), kStretches);
    plate_->setSize(size());
    if (!chosen) return;
    plate_->setOpacity(0);
    plate_->run(act::fadeIn(kFadeTime));
}

}  // namespace zorbi
