/*
 * Builds an option from a frame with a picture above it, and optionally a square that can be
 * painted behind the picture. Choosing swaps the file of the frame and fades it in; giving up the
 * choice swaps it back and whitens the square.
 */
#include "QJ_201802NewExercise/FramedPicture.h"

#include "QJ_201802NewExercise/PaperData.h"
#include "QJ_201802NewExercise/PaperLook.h"

namespace zorbi {

Ref<FramedPicture> FramedPicture::inSlot(std::size_t slot, const std::string& path, const ErrorSite& site) {
    constexpr float kFirstRow = paper::kBarHeight + 80 + kSlotHeight / 2;
    // Slots 0 and 1 form the upper row, and even slots stand on the left. Slot 3 is thus on the
    // right, 468 + 40 = 508 below slot 1.
    const float belowTop = slot < 2 ? kFirstRow : kFirstRow + kSlotHeight + 40;

    auto picture = make<FramedPicture>("imgFrame", path, site);
    picture->setPosition(paper::fitPoint(slot % 2 == 0 ? 0.273F : 0.727F, 1) - Vec2{0, belowTop});
    return picture;
}

FramedPicture::FramedPicture(std::string frameName, const std::string& path, const ErrorSite& site)
    : frameName_(std::move(frameName)), frame_(paper::fixedPicture(frameName_ + "1.png")) {
    setName(path);
    setSize(frame_->size());
    setScale(fitFactor());
    add(frame_, {.at = centre(), .name = "frame"});
    add(paper::namedPicture(path, site), {.at = centre(), .z = 1, .name = "img"});
}

void FramedPicture::setChosen(bool chosen) {
    frame_->setPicture(paper::fixedFile(frameName_ + (chosen ? "2.png" : "1.png")));
    if (chosen) {
        frame_->setOpacity(0);
        frame_->run(act::fadeIn(kFadeTime));
    } else if (square_) {
        // A tint that is still running would colour the square again after the reset.
        square_->stopActions();
        square_->setColor(kWhite);
    }
}

void FramedPicture::makePaintable() {
    constexpr Size kSquare{380, 380};
    // The layer is placed by its corner, so half its size is taken off to centre it.
    square_ = add(make<ColorLayer>(kWhite, kSquare), {.at = centre() - kSquare.centre(), .name = "color"});
}

// Requires makePaintable first; until then there is no square.
void FramedPicture::paint(Color color) { square_->run(act::tintTo(kFadeTime, color)); }

}  // namespace zorbi
