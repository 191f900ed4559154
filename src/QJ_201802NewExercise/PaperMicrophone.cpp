/*
 * Draws the microphone and the ring that fills during a recording. startRing resets the ring and
 * starts a timer that fills it step by step through setProgress, and stopRing ends both. The ring
 * only shows progress: when full it stops growing but stays visible until stopRing.
 */
#include "QJ_201802NewExercise/PaperMicrophone.h"

#include "QJ_201802NewExercise/PaperData.h"
#include "QJ_201802NewExercise/PaperLook.h"

namespace zorbi {

namespace {

constexpr float kFadeTime = 0.1F;
constexpr Vec2 kRingTop{0, 132};

}  // namespace

PaperMicrophone::PaperMicrophone() : micFloor_(paper::fixedPicture("micFloor.png")) {
    setAnchor(anchor::centre);
    // The floor picture gives the node its size, so this must precede every use of centre().
    setSize(micFloor_->size());
    add(micFloor_, {.at = centre()});
    micIcon_ = add(paper::fixedPicture("mic.png"), {.at = centre()});
    retryLabel_ = add(Label::create("retry", {paper::kFont, 40}), {.at = centre() - Vec2{0, 95}, .opacity = 0});

    recordRing_ = add(ProgressTimer::create(paper::fixedFile("progressBar.png"), ProgressTimer::Shape::Radial),
                      {.at = centre() + Vec2{0, 10}, .name = "recordRing", .visible = false});
    // The dots round off both ends of the arc.
    recordRing_->add(paper::fixedPicture("dot.png"), {.at = recordRing_->centre() + kRingTop});
    ringMarker_ = recordRing_->add(Node::create(), {.at = recordRing_->centre()});
    // The arms lie up to three degrees behind the marker's turn and draw the dot out into a short,
    // round end.
    for (const float degrees : {0.F, -1.F, -2.F, -3.F}) {
        const auto arm = ringMarker_->add(Node::create());
        arm->setRotation(degrees);
        arm->add(paper::fixedPicture("dot.png"), {.at = kRingTop});
    }
}

void PaperMicrophone::startRing(bool isWord) {
    // Stops a fade that is still running, so that two fades do not pull at the label's opacity.
    retryLabel_->stopActions();
    retryLabel_->run(act::fadeOut(kFadeTime));
    setProgress(0);
    recordRing_->setVisible(true);
    // At 40 ticks a second a word fills the ring in about 18 seconds (720 steps of 0.139), other
    // items in about 38.
    startTimer("setProgress", 0.025F, [this, step = isWord ? 0.139F : 0.066F] {
        if (recordRing_->percentage() < 100) return setProgress(recordRing_->percentage() + step);
        logDebug("---------倒计时完毕--------");
        stopTimers();
    });
}

void PaperMicrophone::setProgress(float percentage) {
    recordRing_->setPercentage(percentage);
    // Turns the marker slightly further than the arc: at 50 percent it stands at 182.5 degrees
    // instead of 180.
    ringMarker_->setRotation(percentage / 100 * 365);
}

void PaperMicrophone::stopRing() {
    stopTimers();
    recordRing_->setVisible(false);
}

void PaperMicrophone::offerRetry() {
    retryLabel_->stopActions();
    retryLabel_->run(act::fadeIn(kFadeTime));
}

void PaperMicrophone::fadeAway() {
    micFloor_->run(act::fadeOut(kFadeTime));
    micIcon_->run(act::fadeOut(kFadeTime));
}

}  // namespace zorbi
