#include "QJ_201802NewExercise/QJ_1802LHImgWordSpeak.h"

#include "app/AppSession.h"
#include "interface/QJInterface.h"

namespace zorbi {

namespace {

constexpr float kRecordSeconds = 5;
/// A score above this passes.
constexpr float kPassMark = 65;
constexpr float kRevealedTextTop = 30;

}  // namespace

void QJ_1802LHImgWordSpeak::speak(SpeakerBubble& speaker, const std::string& path, float pause,
                                  std::function<void()> done) {
    speaker.speakAction();
    run(act::sequence(
        act::delay(play(path) + pause), [&speaker] { speaker.speakStopAction(); }, std::move(done)));
}

void QJ_1802LHImgWordSpeak::playOpening(std::function<void()> done) {
    speak(*otherSpeaker_, audioPath(), 0, std::move(done));
}

void QJ_1802LHImgWordSpeak::exampleFunc() { frame().hand->pointAt(rOrWPostion(*micGroup_, {50, 50}) - Vec2{0, 100}); }

void QJ_1802LHImgWordSpeak::exampleTouchBegan(Vec2 point) {
    const Rect microphone = micGroup_->worldBox();
    if (!microphone.contains(point) || !microphone.contains(frame().hand->fingertip())) return;
    frame().hand->setVisible(false);
    toRecord();
}

void QJ_1802LHImgWordSpeak::touchBegan(Vec2 point) {
    if (micGroup_->worldBox().contains(point)) {
        if (recordCount_ < kTries) toRecord();
    } else if (childSpeaker_->worldBox().contains(point) && childSpeaker_->opacity() == 255) {
        audio::unloadEffect(recordingPath_);
        listenTo(*childSpeaker_, recordingPath_);
    } else if (otherSpeaker_->worldBox().contains(point)) {
        listenTo(*otherSpeaker_, audioPath());
    }
}

void QJ_1802LHImgWordSpeak::listenTo(SpeakerBubble& speaker, const std::string& path) {
    if (path.empty()) return;
    setTouchEnabled(false);
    speak(speaker, path, 0, [this] { setTouchEnabled(true); });
}

void QJ_1802LHImgWordSpeak::toRecord() {
    setTouchEnabled(false);
    setCanClose(false);
    awaitsAnswer_ = true;
    tintCheckBar(false);
    childSpeaker_->run(act::fadeTo(0.1F, kDimmed));

    const bool isWord = childLine_.find(' ') == std::string::npos;
    logDebug("--------------------{} {}", isWord ? "单词" : "句子", childLine_);
    micGroup_->startRing(isWord);
    QJInterface::sbc_setMaxRecordTime(kRecordSeconds);
    QJInterface::sbc_InitRecordValue(isWord, childLine_);
    QJInterface::sbc_beginRecord();
}

void QJ_1802LHImgWordSpeak::maciIpadChangePlay() {
    logDebug("------------录音完成");
    micGroup_->stopRing();
    AppSession::get().recordingBusy = false;
}

void QJ_1802LHImgWordSpeak::doubleHaveVoice() {
    logDebug("------------有声音");
    logDebug("--得分--{:f}", QJInterface::sbc_getScore());
    recordEndToShow(true);
}

void QJ_1802LHImgWordSpeak::doubleNOVoice() {
    logDebug("------------没声音");
    maciIpadChangePlay();
    recordEndToShow(false);
}

void QJ_1802LHImgWordSpeak::recordEndToShow(bool haveVoice) {
    // The answer may be for an item that was skipped in the middle of its recording.
    if (!std::exchange(awaitsAnswer_, false)) return;
    setCanClose(true);

    if (isExample()) {
        childSpeaker_->run(act::fadeIn(0.5F));
        recordingPath_ = "aaaa";  // Names no file: an example passes even without a voice.
        return leadToCheckBar(0.01F);
    }

    recordingPath_ = haveVoice ? QJInterface::getLastRecordAudio() : "";
    if (haveVoice) {
        ++recordCount_;
        childSpeaker_->run(act::fadeIn(0.1F));
    }
    if (recordCount_ < kTries) {
        micGroup_->offerRetry();
    } else {
        micGroup_->fadeAway();
    }
    tintCheckBar(haveVoice);
    setTouchEnabled(true);
}

bool QJ_1802LHImgWordSpeak::hasAnswer() const {
    // With no try left the score must do, even though the host gave no path.
    return !recordingPath_.empty() || recordCount_ == kTries;
}

void QJ_1802LHImgWordSpeak::checkCallBack() {
    micGroup_->setVisible(false);
    if (isExample() || QJInterface::sbc_getScore() > kPassMark) {
        audio::unloadEffect(recordingPath_);
        if (!recordingPath_.empty()) audio::playMusic(recordingPath_);
        after(lengthOf("record/sbc_record.wav") + 0.2F, [this] { revealRight(); });
        return;
    }

    Sprite& cross = *frame().wrongMark;
    cross.setOpacity(0);
    cross.setAnchor(anchor::bottom);
    cross.setPosition(blankPoint() + Vec2{0, 5});
    cross.run(act::sequence(act::fadeIn(0.2F), act::delay(0.5F), act::fadeOut(0.2F), [this] { revealWrong(); }));
}

void QJ_1802LHImgWordSpeak::revealRight() {
    Sprite& tick = *frame().rightMark;
    tick.moveToParent(*childSpeaker_->parent(), {.at = childSpeaker_->position(), .scale = 1, .opacity = 0});
    tick.run(act::fadeIn(0.2F));
    childSpeaker_->setVisible(false);
    showChildText(childLine_, tick, kRevealedTextTop);
    after(playRightCue() + 0.2F, [this] { finish(true); });
}

void QJ_1802LHImgWordSpeak::revealWrong() {
    showChildText(childLine_, *childSpeaker_, kRevealedTextTop);
    speak(*childSpeaker_, childAudio_, 0.2F, [this] { finish(false); });
}

}  // namespace zorbi
