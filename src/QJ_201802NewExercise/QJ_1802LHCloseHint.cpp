/*
 * Freezes the page and its sound under a question that must be answered twice before the paper is
 * abandoned. The first tap on the quit label only swaps the warning for the confirmation, the
 * second hands control back to the host app, and the other label undoes the pause at either step.
 * The text on show is the only record of the step reached, and acceptTap_ stays down from a tap
 * until its animation has ended.
 */
#include "QJ_201802NewExercise/QJ_1802LHCloseHint.h"

#include "app/PersonalApi.h"
#include "interface/QJInterface.h"

namespace zorbi {

namespace {

constexpr const char* kWarning = "中途退出不保留成绩！";
constexpr const char* kConfirmation = "确定要退出测评吗？";

}  // namespace

QJ_1802LHCloseHint::QJ_1802LHCloseHint()
    : PopUp(kNodeName, "hint.png", kWarning),
      quitLabel_(addFootLabel("退出", 25)),
      continueLabel_(addFootLabel("继续测评", 75)) {}

void QJ_1802LHCloseHint::open(Node& page) {
    pausedGame_ = &page;
    PersonalApi::pauseAll(&page);
    audio::pauseEffects();
    if (audio::isMusicPlaying()) audio::pauseMusic();
    show();
}

void QJ_1802LHCloseHint::touchBegan(Vec2 point) {
    if (!acceptTap_) return;
    if (myWorldBoundingBox(*quitLabel_).contains(point)) {
        press(*quitLabel_);
        // The text doubles as the state, so the two strings must differ and goOn() must put
        // kWarning back; otherwise the next opening would quit at the first tap.
        if (messageLabel().text() == kWarning) {
            askAgain();
        } else {
            quit();
        }
    } else if (myWorldBoundingBox(*continueLabel_).contains(point)) {
        press(*continueLabel_);
        goOn();
    }
}

Rect QJ_1802LHCloseHint::myWorldBoundingBox(const Label& button) const {
    // Far larger than the text, for small fingers.
    const Vec2 size = paper::pointOf(hintCard(), {45, 22}) * hintCard().scale();
    const Vec2 corner = button.position() - size / 2;
    return hintCard().toWorldTransform().bounds({corner.x, corner.y, size.x, size.y});
}

void QJ_1802LHCloseHint::press(Label& button) {
    acceptTap_ = false;
    button.setTextColor({255, 146, 0});
}

void QJ_1802LHCloseHint::askAgain() {
    logDebug("返回one");
    messageLabel().setOpacity(0);
    messageLabel().setText(kConfirmation);
    // Taps stay refused until the confirmation has faded in, so a quick double tap cannot answer
    // both questions.
    messageLabel().run(act::sequence(act::fadeIn(0.1F), [this] {
        quitLabel_->setTextColor(kFootColor);
        acceptTap_ = true;
    }));
}

void QJ_1802LHCloseHint::quit() {
    logDebug("返回two");
    audio::stopAll();
    QJInterface::sbc_delloc();
    QJInterface::clickBackToAppController();
}

void QJ_1802LHCloseHint::goOn() {
    logDebug("取消");
    stopActions();  // It may still be fading in.
    run(act::sequence(act::fadeOut(0.01F), [this] {
        audio::resumeEffects();
        audio::resumeMusic();
        if (pausedGame_) PersonalApi::resumeAll(pausedGame_);
        continueLabel_->setTextColor(kFootColor);
        messageLabel().setText(kWarning);
        hide();
        acceptTap_ = true;
    }));
}

}  // namespace zorbi
