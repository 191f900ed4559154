/*
 * Runs the item from the other speaker's line to the verdict, with the host doing the recording
 * and scoring. toRecord() locks the page and starts the host, whose callbacks lead to
 * recordEndToShow(), which takes the answer in and decides whether another try is offered.
 * recordingPath_ and recordCount_ are what the rest relies on: they decide what a tap may play,
 * whether there is anything to check and whether the microphone stays. checkCallBack() then leads
 * to revealRight() or revealWrong(), and both close with finish().
 */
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

// Holds the bubble by reference, so the bubble must outlive the returned action.
ActionPtr QJ_1802LHImgWordSpeak::speak(SpeakerBubble& speaker, ActionPtr speech) {
    return act::sequence([&speaker] { speaker.speakAction(); }, std::move(speech),
                         [&speaker] { speaker.speakStopAction(); });
}

ActionPtr QJ_1802LHImgWordSpeak::opening() {
    QJInterface::SBC_isOpenMicrophone();  // Only the question matters; the item goes on whatever the answer.
    return speak(*otherSpeaker_, spoken(audioPath()));
}

void QJ_1802LHImgWordSpeak::exampleFunc() { frame().hand->pointAt(rOrWPostion(*micGroup_, {50, 50}) - Vec2{0, 100}); }

void QJ_1802LHImgWordSpeak::exampleTouchBegan(Vec2 point) {
    const Rect microphone = micGroup_->worldBox();
    // Both the touch and the drawn hand must be on the microphone, so a tap made before the hand
    // has got there does nothing.
    if (!microphone.contains(point) || !microphone.contains(frame().hand->fingertip())) return;
    frame().hand->setVisible(false);
    toRecord();
}

void QJ_1802LHImgWordSpeak::touchBegan(Vec2 point) {
    if (micGroup_->worldBox().contains(point)) {
        // Only recordings with a voice are counted, so a silent one can be repeated without using
        // up a try.
        if (recordCount_ < kTries) toRecord();
    } else if (childSpeaker_->worldBox().contains(point) && childSpeaker_->opacity() == 255) {
        // The bubble reacts only at full opacity, which rules out the time when it is dimmed or
        // still fading back in.
        if (!recordingPath_.empty()) listenToRecording();
    } else if (otherSpeaker_->worldBox().contains(point)) {
        if (!audioPath().empty()) listenTo(*otherSpeaker_, audioPath(), lengthOf(audioPath()));
    }
}

void QJ_1802LHImgWordSpeak::listenToRecording() {
    // Drops the loaded copy before the file is measured and played, as a newer recording may have
    // come under the same name.
    audio::unloadEffect(recordingPath_);
    logDebug("myWorldBoundingBox {}", recordingPath_);
    const float length = lengthOf(recordingPath_);
    logDebug("上次录音时长---{:f}", length);
    listenTo(*childSpeaker_, recordingPath_, length);
}

void QJ_1802LHImgWordSpeak::listenTo(SpeakerBubble& speaker, const std::string& path, float length) {
    // Touches are held off for the length of the sound, so no second sound or recording can be
    // started over it.
    pauseTouch(length);
    audio::playMusic(path);
    run(speak(speaker, act::delay(length)));
}

// Locks touches and closing until recordEndToShow() takes the answer. The time limit and the
// question must reach the host before the recording begins.
void QJ_1802LHImgWordSpeak::toRecord() {
    setTouchEnabled(false);
    setCanClose(false);
    awaitsAnswer_ = true;
    tintCheckBar(false);
    childSpeaker_->run(act::fadeTo(0.1F, kDimmed));

    QJInterface::sbc_setMaxRecordTime(kRecordSeconds);
    micGroup_->startRing(isWord());
    showQuestion();
    QJInterface::sbc_beginRecord();
}

void QJ_1802LHImgWordSpeak::showQuestion() const {
    if (isWord()) {
        logDebug("--------------------单词 {}", childLine_);
    } else {
        logDebug("--------------------句子 {}", childLine_);
    }
    QJInterface::sbc_InitRecordValue(isWord(), childLine_);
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

// The first answer takes awaitsAnswer_ down, so a second one for the same recording changes
// nothing. An example goes straight on to the check, while an ordinary item gets its touches back.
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
    // The first voice brings the count to 1 and a retry is offered; the second brings it to 2 and
    // the microphone fades away. Silence leaves the count alone but has emptied recordingPath_, so
    // after one good and one silent try there is no answer until the child records again.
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

// The mark itself is not enough: 65 fails and 65.5 passes. An example passes without asking the
// host.
bool QJ_1802LHImgWordSpeak::judge() { return isExample() || QJInterface::sbc_getScore() > kPassMark; }

void QJ_1802LHImgWordSpeak::checkCallBack() {
    micGroup_->setVisible(false);
    if (isRight()) {
        audio::unloadEffect(recordingPath_);
        if (!recordingPath_.empty()) audio::playMusic(recordingPath_);
        after(lengthOf("record/sbc_record.wav") + 0.2F, [this] { revealRight(); });
        return;
    }

    Sprite& cross = *frame().wrongMark;
    cross.setOpacity(0);
    cross.setAnchor(anchor::bottom);
    // Read while the label still shows the gap; revealWrong() replaces the text only after the
    // cross has faded out.
    cross.setPosition(blankPoint() + Vec2{0, 5});
    cross.run(act::sequence(act::fadeIn(0.2F), act::delay(0.5F), act::fadeOut(0.2F), [this] { revealWrong(); }));
}

void QJ_1802LHImgWordSpeak::revealRight() {
    Sprite& tick = *frame().rightMark;
    // The tick moves into the bubble's own group, because the bubble's position only has meaning
    // there. It takes the hidden bubble's place and then serves as the neighbour that the full
    // line is set beside.
    tick.moveToParent(*childSpeaker_->parent(), {.at = childSpeaker_->position(), .scale = 1, .opacity = 0});
    tick.run(act::fadeIn(0.2F));
    childSpeaker_->setVisible(false);
    showChildText(childLine_, tick, kRevealedTextTop);
    after(playRightCue() + 0.2F, [this] { finish(); });
}

void QJ_1802LHImgWordSpeak::revealWrong() {
    showChildText(childLine_, *childSpeaker_, kRevealedTextTop);
    // play() starts the sound while the sequence is being built and returns its length, so the
    // icon moves along with it. Without a path the length is 0 and the item finishes after 0.2
    // seconds.
    run(act::sequence(speak(*childSpeaker_, act::delay(play(childAudio_) + 0.2F)), [this] { finish(); }));
}

}  // namespace zorbi
