/*
 * Carries one spoken try from the offer to the verdict. `offer` shows the microphone, `press`
 * holds the page, `beginRecord` starts the host's recorder, and the `take...` methods accept the
 * host's answers. `pressed_` guards against a second tap, `tryUnderWay_` against answers that
 * belong to no try.
 */
#include "homework/speech/Microphone.h"

#include "app/AppSession.h"
#include "app/PersonalApi.h"
#include "homework/QJ_HWBaseLayer.h"
#include "homework/SpeechPassRule.h"
#include "interface/QJInterface.h"
#include "shared/FileNames.h"
#include "shared/LessonText.h"
#include "shared/RecordingControls.h"

namespace zorbi {
namespace {

constexpr const char* kClosedMouth = "gamePublic/image/micphone/microphone_mouth1.png";
constexpr const char* kOpenMouth = "gamePublic/image/micphone/microphone_mouth3.png";
constexpr const char* kOpenEye = "gamePublic/image/micphone/microphone_eye1.png";
constexpr const char* kEyeFrames = "gamePublic/image/micphone/microphone_eye";

constexpr float kReminderDelay = 3;

}  // namespace

void setLineToScore(const std::string& line) {
    const bool word = isSingleWord(line);
    // Cuts at the first full stop, so "Yes." is scored as "Yes". Without one, `find` gives `npos`
    // and the whole word is kept.
    QJInterface::sbc_InitRecordValue(word, word ? line.substr(0, line.find('.')) : line);
}

Ref<Microphone> Microphone::addTo(QJ_HWBaseLayer& page, Node& parent, float yPercent) {
    auto microphone =
        parent.add(make<Microphone>(page),
                   {.at = percent(50, yPercent), .scale = fitFactor(), .z = 5, .name = "microphone", .visible = false});
    page.placeEndRecordButton(*microphone);
    return microphone;
}

Microphone::Microphone(QJ_HWBaseLayer& page) : page_(page) {
    // The board is the tap area: without it the child could never answer.
    if (!setPicture(res::kRoundBoard)) throw MissingPicture(res::kRoundBoard);
    ring_ = add(ProgressTimer::create(res::kRoundBoardRing, ProgressTimer::Shape::Radial),
                {.at = Vec2{148, 158}, .z = 1, .name = "ring"});
    mouth_ = add(Sprite::orEmpty(kClosedMouth), {.at = Vec2{148, 156}, .z = 1});
    eye_ = mouth_->add(Sprite::orEmpty(kOpenEye), {.at = Vec2{54, 81}, .z = 1});
}

void Microphone::offer(std::function<void()> remind) {
    pressed_ = false;
    // Ends an earlier blink before the new one starts, since a second offer may come without a
    // `rest` between.
    eye_->stopActions();
    PersonalApi::init_Action(kEyeFrames, 2, eye_, 0, true, 0.3F, true, 1);
    setVisible(true);
    after(kReminderDelay, std::move(remind));
}

Vec2 Microphone::haloPosition() const { return position() + Vec2{0, 10}; }

bool Microphone::takesTap(Vec2 point) const {
    // The session's busy flag can outlast a try: `ReadPhase` clears it only after the star's pause
    // or the replay.
    return isVisible() && !pressed_ && !AppSession::get().recordingBusy && boundingBox().contains(point);
}

void Microphone::press() {
    pressed_ = true;
    // Holds the page until `takeNoVoice` or `takeVerdict` lets it go on.
    page_.canNextQuestion(false);
    // Calls off the reminder. The blink runs on the eye itself and goes on until `rest`.
    stopActions();
}

void Microphone::beginRecord(const std::string& text, float modelLength) {
    // Set before the recorder starts, so that even an immediate answer finds the try open.
    tryUnderWay_ = true;
    mouth_->setPicture(kOpenMouth);
    ring_->run(act::progressTo(ringTimeFor(text), 100));
    QJInterface::sbc_beginRecord();
    QJInterface::sbc_setMaxRecordTime(2 * modelLength);
}

bool Microphone::takeRecording(Label* readText) {
    if (!tryUnderWay_) return false;
    // The try stays open here, because the verdict is still to come.
    PersonalApi::recordItemWordColor(readText);
    rest();
    return true;
}

bool Microphone::takeNoVoice(Label* readText) {
    if (!takeRecording(readText)) return false;
    tryUnderWay_ = false;
    page_.canNextQuestion(true);
    return true;
}

std::optional<bool> Microphone::takeVerdict(int failedTries) {
    // Closes the try as it reads the flag, so a repeated verdict yields nothing, which is
    // different from a failed one.
    if (!std::exchange(tryUnderWay_, false)) return std::nullopt;
    rest();  // A host may leave out the answer that the recording is over.
    page_.canNextQuestion(true);
    page_.setJudgeDeduction(SpeechPassRule::deduction(failedTries));
    return SpeechPassRule::passes(QJInterface::sbc_getScore(), failedTries);
}

void Microphone::rest() {
    // Stopped first, or the running action would fill the ring again after the reset.
    ring_->stopActions();
    ring_->setPercentage(0);
    mouth_->setPicture(kClosedMouth);
    eye_->stopActions();
    // The blink may have been stopped on another frame.
    eye_->setPicture(kOpenEye);
}

}  // namespace zorbi
