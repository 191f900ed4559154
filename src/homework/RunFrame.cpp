/*
 * Hangs the fixed parts around a page straight into the given parent, then updates, hides and
 * shows them through the references it keeps. Next consists of two nodes that have to be switched
 * together: a sprite that is seen and an unseen menu that takes the tap. The top bar's pictures
 * fade as a group, while Close is switched by visibility, which also tells `showAll` whether the
 * bar has to come back.
 */
#include "homework/RunFrame.h"

#include <algorithm>
#include <utility>

#include "homework/RunControl.h"
#include "shared/FileNames.h"

namespace zorbi {
namespace {

constexpr int kNextZ = 3;
constexpr int kTopBarZ = 100;
constexpr float kFadeTime = 0.1F;
constexpr Size kFullBar{746, 19};
// The part that stretches. It leaves the ends alone, 10 on the left and 746 - 10 - 726 = 10 on the
// right.
constexpr Rect kBarMiddle{10, 0, 726, 19};
constexpr Vec2 kNextPlace{50, 3.8F};
constexpr float kNextTapWidth = 400;

const char* pictureOf(RunFrame::NextLook look) {
    switch (look) {
        case RunFrame::NextLook::Yellow:
            return "gamePublic/image/nextYellow.png";
        case RunFrame::NextLook::Skip:
            return "gamePublic/image/nextYellow1.png";
        default:
            return "gamePublic/image/nextGrap.png";
    }
}

/// The cross on a clear picture, which is larger and gives the tap area.
Ref<Node> closePicture() {
    const auto area = Sprite::orEmpty("gamePublic/image/clarity.png");
    area->add(Sprite::orEmpty("gamePublic/image/close.png"), {.at = area->centre()});
    return area;
}

}  // namespace

RunFrame::RunFrame(Node& parent, std::function<void()> onClose, std::function<void()> onNext) {
    addTopBar(parent, std::move(onClose));
    addNext(parent, std::move(onNext));
}

void RunFrame::addTopBar(Node& parent, std::function<void()> onClose) {
    const float aspect = aspectFactor();
    // The board grows with the aspect factor but never shrinks: 1.2 gives 1.2, and 0.9 gives 1.
    const auto board = parent.add(
        Sprite::orEmpty("gamePublic/image/topBoard.png"),
        {.at = percent(50, 95.2F), .scale = std::max(1.0F, aspect), .z = kTopBarZ, .name = RunControl::kTopBoardName});

    closeMenu_ = parent.add(Menu::create(), {.z = kTopBarZ});
    closeMenu_->add(MenuItem::create(closePicture(), closePicture(), std::move(onClose)),
                    {.at = percent(7.8F, 95.3F), .name = "close"});
    jar_ = parent.add(Sprite::orEmpty(kEmptyJar), {.at = percent(92.2F, 95.5F), .z = kTopBarZ, .name = "starJar"});

    const auto track =
        parent.add(Sprite::orEmpty("gamePublic/image/progressGrap.png"), {.at = percent(50, 95.5F), .z = kTopBarZ});
    track->setScaleX(aspect);
    progressBar_ = parent.add(NinePatch::orEmpty("gamePublic/image/ProgressRed.png", kBarMiddle),
                              {.anchor = anchor::left, .z = kTopBarZ, .name = "progress"});
    // Must come before the width is set to 0 below, as it needs the picture's own width to find
    // the left end. With a width of 746 and an aspect of 1 the bar starts 373 left of the track's
    // position, and grows to the right from there.
    progressBar_->setPosition(track->position() - Vec2{progressBar_->width() * aspect / 2, 0});
    progressBar_->setScaleX(aspect);
    progressBar_->setSize({0, kFullBar.height});

    topBar_ = {board, jar_, track, progressBar_};
}

void RunFrame::addNext(Node& parent, std::function<void()> onNext) {
    nextButton_ = parent.add(Sprite::orEmpty(pictureOf(NextLook::Grey)), {.at = percent(kNextPlace), .z = kNextZ});

    // The tap area is an unseen label, so it is the same whichever picture the button has.
    const auto area = Label::create("跳过>>>>>>>跳过>>>>>>>>跳过", {.font = res::kSystemFont, .size = 108});
    area->setOpacity(0);
    nextMenu_ = parent.add(Menu::create(), {.z = kNextZ});
    nextMenu_->add(MenuItem::withLabel(area, std::move(onNext)), {.at = percent(kNextPlace), .name = "next"});
    // Brings the tap area to the same width whatever the system font makes of the label: one 1000
    // wide is scaled by 0.4.
    nextMenu_->setScaleX(kNextTapWidth / area->width());
}

void RunFrame::updateProgress(int steps, int questions) {
    // 3 steps of 10 give 0.3, a bar 223.8 wide. The comparison caps the share at 1 and also keeps
    // a count of 0 questions from being divided by.
    const float share = steps >= questions ? 1 : static_cast<float>(steps) / static_cast<float>(questions);
    progressBar_->setSize({share * kFullBar.width, kFullBar.height});
}

void RunFrame::setNextLook(NextLook look) { nextButton_->setPicture(pictureOf(look)); }

void RunFrame::hideNext() {
    // Used here to shut the tap area; the picture does not wait for the fade, but vanishes with
    // the next line.
    fadeNextOut();
    nextButton_->setVisible(false);
}

void RunFrame::fadeNextOut() {
    nextMenu_->setEnabled(false);
    nextMenu_->setVisible(false);
    // A fade-in from `showAll` may still be running, and would work against the fade-out.
    nextButton_->stopActions();
    nextButton_->run(act::fadeOut(kFadeTime));
}

void RunFrame::hideAll() {
    hideNext();
    closeMenu_->setVisible(false);
    for (const Ref<Node>& node : topBar_) {
        // It may still be fading in.
        node->stopActions();
        node->setOpacity(0);
    }
}

void RunFrame::showAll() {
    nextMenu_->setEnabled(true);
    nextMenu_->setVisible(true);
    nextButton_->setVisible(true);
    nextButton_->run(act::fadeIn(kFadeTime));

    // Close is still visible when only Next was hidden, by `hideNext` or `fadeNextOut`. The top
    // bar is then in place and needs no fade.
    if (closeMenu_->isVisible()) return;
    closeMenu_->setVisible(true);
    for (const Ref<Node>& node : topBar_) node->run(act::fadeIn(kFadeTime));
}

}  // namespace zorbi
