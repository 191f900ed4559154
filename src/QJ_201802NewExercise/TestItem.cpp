/*
 * Drives a test item from set-up to verdict. setUp reads the entry and builds the view with input
 * off; onEnterFinished plays the opening and then lets touches in; touched sends them to the check
 * bar or to the kind's own handler; check stores the verdict and hands over to checkCallBack.
 * Examples take the same path, but a queue of steps and the place of the hint hand decide which
 * taps count.
 */
#include "QJ_201802NewExercise/TestItem.h"

#include <cmath>

#include "QJ_201802NewExercise/PaperData.h"

namespace zorbi {

namespace {

constexpr Color kUnanswered{226, 226, 226};
constexpr float kHandGlideTime = 0.4F;

}  // namespace

void TestItem::setUp(const ValueMap& keys) {
    // This comes first because isExample and audioPath read from common_, and the dressing below
    // already depends on it.
    common_ = getInfo(keys);

    frame().setBarPercent(currentPaper().currentNumber(), currentPaper().itemCount());
    frame().checkBar->setColor(kUnanswered);
    if (isExample()) {
        frame().dressAsExample();
    } else {
        frame().dressAsQuestion();
    }
    initSpr();

    touchListener_ = listenToTouches({.began = [this](const Touch& touch) {
        touched(touch.location);
        return false;
    }});
    setInputEnabled(false);
}

void TestItem::onEnterFinished() {
    startClock();
    afterArrival(act::sequence(opening(), [this] {
        setInputEnabled(true);
        if (isExample()) exampleFunc();
    }));
}

void TestItem::touched(Vec2 point) {
    if (isSettled()) return;
    const Rect checkBar = frame().checkBar->worldBox();
    if (checkBar.contains(point)) {
        // In an example the bar works only once the hand's palm lies over it. An earlier tap on
        // the bar is dropped and does not reach exampleTouchBegan.
        if (!isExample() || checkBar.contains(frame().hand->palm())) check();
    } else if (isExample()) {
        exampleTouchBegan(point);
    } else {
        touchBegan(point);
    }
}

void TestItem::check() {
    // Leaving here changes nothing, so the item can still be answered and checked later.
    if (!hasAnswer()) return checkedTooEarly();
    logCheck();
    // The verdict must be stored before checkCallBack runs, because finish reports isRight.
    setVerdict(judge());
    setInputEnabled(false);
    frame().frameMenu->setEnabled(closesWhileJudging());
    if (isExample()) frame().hand->leave();
    checkCallBack();
}

void TestItem::rePlayCallBack() {
    setInputEnabled(false);
    pulseReplayButton();
    // The extra 0.1 seconds lets the clip end before the button goes. The pulse may stop anywhere
    // between 0.98 and 1.02 of the fit, so the scale is reset before shrinking. Only touches are
    // turned on again at the end; the button itself stays disabled.
    after(play(audioPath()) + 0.1F, [this] {
        MenuItem& button = *frame().replayItem;
        button.stopActions();
        button.setScale(fitFactor());
        button.run(
            act::sequence(act::easeBackIn(act::scaleTo(0.3F, 0)), act::hide(), [this] { setTouchEnabled(true); }));
    });
}

void TestItem::setInputEnabled(bool enabled) {
    setTouchEnabled(enabled);
    frame().replayItem->setEnabled(enabled && !isSettled());
}

void TestItem::pauseTouch(float seconds) {
    setTouchEnabled(false);
    after(seconds, [this] { setTouchEnabled(true); });
}

void TestItem::tintCheckBar(bool answered) {
    // The exchange stores the new state and yields the old one, so repeated calls with the same
    // state do not restart the tint. The initial false matches the grey set in setUp.
    if (std::exchange(checkTinted_, answered) == answered) return;
    frame().checkBar->stopActions();
    frame().checkBar->run(act::tintTo(kTintTime, answered ? paper::kYellow : kUnanswered));
}

void TestItem::pulseReplayButton() {
    const float fit = fitFactor();
    frame().replayItem->run(
        act::forever(act::sequence(act::scaleTo(0.2F, 1.02F * fit), act::scaleTo(0.2F, 0.98F * fit))));
}

void TestItem::addPicture(const std::string& path, const ErrorSite& site) {
    const auto picture = paper::namedPicture(path, site);
    // A picture 540 wide is doubled to 1080; other widths keep their size. The tolerance of 1
    // absorbs rounding in the float width.
    const bool halfSize = std::abs(picture->width() - 540) < 1;
    frame().fitLayer->add(picture, {.at = paper::fitPoint(0.5F, 1) - Vec2{0, paper::kBarHeight + 304},
                                    .scale = halfSize ? 2 : 1,
                                    .name = "imgShow"});
}

Vec2 TestItem::rOrWPostion(const Node& node, Vec2 percentages) const {
    // Going through world space makes this work for a node under any parent, whatever its scale.
    return toLocal(node.toWorld(paper::pointOf(node, percentages)));
}

void TestItem::showMark(Sprite& mark, const Node& judged, float seconds) {
    mark.setScale(0);
    mark.setPosition(rOrWPostion(judged, {50, 5}));
    mark.run(act::scaleTo(seconds, fitFactor()));
}

// Needs a chosen option when the answer is wrong, since that pointer is dereferenced for the
// cross.
void TestItem::markOptions(const Options& options, Sprite& tick, Sprite& cross) {
    showMark(tick, *options.right());
    if (!options.isRight()) showMark(cross, *options.chosen());
}

float TestItem::playRightCue() { return playClip(paper::fixedFile("h1_right.mp3"), Channel::Effect); }

// The queue must hold at least one step, as its front is read at once.
void TestItem::leadThrough(std::deque<ExampleStep> steps) {
    exampleSteps_ = std::move(steps);
    frame().hand->pointAt(rOrWPostion(*exampleSteps_.front().target, exampleSteps_.front().handAt));
}

void TestItem::exampleTouchBegan(Vec2 point) {
    if (exampleSteps_.empty()) return;
    const Rect target = exampleSteps_.front().target->worldBox();
    if (!target.contains(point) || !target.contains(frame().hand->palm())) return;

    // Touches stay off until the hand arrives, so a quick second tap cannot trigger the next step.
    // With two steps, the first tap glides to the second target, and the second tap empties the
    // queue and leads to the check bar.
    setTouchEnabled(false);
    exampleSteps_.front().choose();
    exampleSteps_.pop_front();
    if (exampleSteps_.empty()) return leadToCheckBar(kHandGlideTime);

    const ExampleStep& next = exampleSteps_.front();
    frame().hand->glideTo(rOrWPostion(*next.target, next.handAt), kHandGlideTime, [this] { setTouchEnabled(true); });
}

void TestItem::leadToCheckBar(float seconds) {
    frame().hand->glideTo(frame().checkLabel->position() + Vec2{300, 0}, seconds, [this] {
        frame().hand->setVisible(true);
        tintCheckBar(true);
        setTouchEnabled(true);
    });
}

}  // namespace zorbi
