/*
 * Builds the default loading screen and feeds the letter game from a fixed list of words. It sends
 * the progress to a label and a bar of its own, while the inherited status label shows only the
 * status text. It is also set to wait for a progress of 100 once the first poll has passed.
 */
#include "loading/QJLoadingLayer.h"

#include <array>

#include "shared/FileNames.h"

namespace zorbi {
namespace {

// Each letter takes a tile, so a word may not have more letters than TileBoard::kTileCount.
constexpr std::array kWordTable = {"CAT", "DOG", "RABBIT", "MOUSE", "BIRD", "FISH"};
constexpr float kTextSize = 50;

}  // namespace

QJLoadingLayer::QJLoadingLayer()
    : LetterGameScreen(
          {.sourceFile = "QJLoadingLayer.cpp", .firstPoll = 0.5F, .pollInterval = 0.5F, .waitsForProgress = true}) {
    addStatusLabel({.at = percent(51, 86)}, kTextSize, kBlack);
    add(Sprite::orEmpty("res/loading/lion.png"), {.at = percent(51, 76.6F), .z = 1})
        ->run(act::forever(act::rotateBy(3, -360)));
    percentLabel_ = add(Label::create("%0", {.font = kStatusFont, .size = kTextSize, .color = {166, 166, 166}}),
                        {.at = percent(85, 71), .z = 1});

    add(Sprite::orEmpty("res/loading/loardbg.png"), {.at = percent(50, 69), .z = 1})->setScaleX(aspectFactor());
    progressBar_ =
        add(ProgressTimer::create("res/loading/loard.png", ProgressTimer::Shape::Bar), {.at = percent(50, 69), .z = 2});
    // Scaled and placed like the background behind it, so that the two stay aligned on every
    // screen shape.
    progressBar_->setScaleX(aspectFactor());

    add(Label::create("试试看，你能弹一首曲子吗？", {.font = res::kSystemFont, .size = 38, .color = kLoadingInk}),
        {.at = percent(50, 64.5F), .z = 5});
    rest();
}

void QJLoadingLayer::showProgress(float percentage) {
    percentLabel_->setText(percentText(percentage));
    progressBar_->setPercentage(percentage);
}

// Each draw is independent, so the same word may come twice running.
std::string QJLoadingLayer::nextWord() { return kWordTable.at(randomIndex(kWordTable.size())); }

}  // namespace zorbi
