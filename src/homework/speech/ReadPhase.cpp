#include "homework/speech/ReadPhase.h"

#include "app/AppSession.h"
#include "app/Shake.h"
#include "homework/Halo.h"
#include "homework/SpeechPassRule.h"
#include "interface/QJInterface.h"
#include "shared/FileNames.h"
#include "shared/LessonText.h"

namespace zorbi {
namespace {

/// The star has time to fly before the child may go on or read again.
constexpr float kPassPause = 2.5F;

void endBusy() { AppSession::get().recordingBusy = false; }

}  // namespace

ReadPhase::ReadPhase(QJ_HWBaseLayer& page) : page_(page) {
    // Some kinds build the microphone only in the middle of play, which is too late to find its board missing.
    Sprite::require(res::kRoundBoard);
}

void ReadPhase::buildMicrophone(const Style& style, Label* readText) {
    style_ = style;
    readText_ = readText;
    clock_ = page_.add(Node::create());
    microphone_ = Microphone::addTo(page_, page_, style.microphoneY);
    halo_ = page_.add(Sprite::orEmpty(res::kHalo), {.z = 1, .visible = false});
}

void ReadPhase::prepareReading(const std::string& text, float modelLength) {
    text_ = text;
    modelLength_ = modelLength;
    QJInterface::sbc_InitRecordValue(isSingleWord(text), text);
}

void ReadPhase::showRecodBtn() {
    microphone_->offer([this] {
        halo_->setPosition(microphone_->haloPosition());
        pulseHalo(*halo_, style_.haloLow, style_.haloHigh);
        halo_->setScale(fitFactor());
    });
}

bool ReadPhase::tapMicrophone(Vec2 point) {
    if (!microphone_ || failures_ == SpeechPassRule::kTries || !microphone_->takesTap(point)) return false;
    silenceModel();
    microphone_->press();
    voiceHeard_ = false;
    fadeHalo(*halo_, Microphone::kStartDelay);
    clock_->after(Microphone::kStartDelay, [this] { beginRecord(); });
    return true;
}

void ReadPhase::beginRecord() { microphone_->beginRecord(text_, modelLength_); }

void ReadPhase::recordSuccessCallBack(const std::string& /*path*/) {
    if (microphone_ && microphone_->takeRecording(readText_)) voiceHeard_ = true;
}

void ReadPhase::recordFailCallBack() {
    if (microphone_ && microphone_->takeNoVoice(readText_)) onFailedReading();
}

void ReadPhase::playRecordAudioFinishedCallBack() {
    const auto passes = microphone_ ? microphone_->takeVerdict(failures_) : std::nullopt;
    if (!passes) return;
    if (*passes) return pass();
    if (passed_) failures_ = 0;  // Practice after the star does not use up the tries.
    onFailedReading();
}

void ReadPhase::pass() {
    microphone_->unpress();
    clock_->after(kPassPause, endBusy);
    if (std::exchange(passed_, true)) return;
    page_.addWrongTries(failures_);
    page_.finishedQuestion();
    page_.showStar(microphone_->position(), true);
}

void ReadPhase::shakeReadText() {
    if (readText_) shakeInPlace(*readText_);
}

void ReadPhase::showWrongLight() {
    shakeReadText();
    replayAndRepeat();
}

void ReadPhase::replayAndRepeat() {
    ++failures_;
    replayModel();
    clock_->after(modelLength_, [this] {
        repeatSpeak();
        endBusy();
    });
}

void ReadPhase::cutReplayShort(float pause) {
    clock_->stopActions();
    endBusy();
    // The record of the last try is filed after the pause, so leaving before then would lose it.
    if (failures_ == SpeechPassRule::kTries) page_.canNextQuestion(false);
    clock_->after(pause, [this] { repeatSpeak(); });
}

void ReadPhase::repeatSpeak() {
    if (failures_ < SpeechPassRule::kTries) return clock_->after(0, [this] { showRecodBtn(); });
    page_.addWrongTries(failures_);
    page_.finishedQuestion();
    clock_->after(0, [this] { page_.nextQuestionStyle(); });
}

}  // namespace zorbi
