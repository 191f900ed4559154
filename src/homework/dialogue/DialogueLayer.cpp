#include "homework/dialogue/DialogueLayer.h"

#include <stdexcept>
#include <utility>

#include "app/AppSession.h"
#include "app/PersonalApi.h"
#include "homework/Halo.h"
#include "homework/Motions.h"
#include "homework/SpeechPassRule.h"
#include "shared/Clips.h"
#include "shared/FileNames.h"

namespace zorbi {
namespace {

constexpr int kHaloZ = 1;
constexpr int kPageZ = 2;
constexpr int kPictureZ = 10;

constexpr float kSmallestSpeakerHalo = 0.8F;
constexpr float kLargestMicrophoneHalo = 1.2F;
constexpr float kHaloFadeTime = 0.1F;
constexpr float kPauseAfterModel = 0.1F;
constexpr float kPauseAfterHeardLine = 1;
constexpr float kPauseAfterStar = 1.2F;
constexpr float kPauseAfterFailure = 2;
constexpr float kPauseBeforeLeaving = 0.2F;
constexpr float kSlideTime = 0.6F;
constexpr float kPauseAroundSlide = 0.1F;

}  // namespace

void requireKnownSpeakers(const DialoguePart& part, std::size_t speakers) {
    for (const DialogueLine& line : part.lines) {
        if (line.speaker < 1 || std::cmp_greater(line.speaker, speakers)) {
            throw std::out_of_range("a line's headtag names no speaker");
        }
    }
}

// Parts.

void DialogueLayer::initView(const ValueMap& question) {
    receiveRecordings(style_.recordId, *this);
    parts_ = readParts(question);
    halo_ = add(Sprite::orEmpty(res::kHalo), {.z = kHaloZ, .name = "halo", .visible = false});
    pages_ = {add(Layer::create(), {.z = kPageZ, .name = "Layer1"}),
              add(Layer::create(), {.z = kPageZ, .name = "Layer2"})};
    matchLayer();
    initHead(currentPage());
}

void DialogueLayer::matchLayer() {
    otherPage().removeAllChildren();
    otherPage().setPosition({visibleSize().width, 0});
}

void DialogueLayer::initHead(Layer& page) {
    lineIndex_ = 0;
    const float microphoneY = furnishPart(page);
    if (microphone_ && !style_.microphoneSlides) microphone_->removeFromParent();
    microphone_ = Microphone::addTo(*this, page, microphoneY);

    if (picture_ && !style_.pictureSlides) picture_->removeFromParent();
    Layer& holder = style_.pictureSlides ? page : *this;
    picture_ = hangPicture(holder, Sprite::orEmpty(PersonalApi::getGamePath(part().picture)), kPictureZ);
}

void DialogueLayer::nextPart() {
    ++partIndex_;
    initHead(currentPage());
    for (const Ref<Layer>& page : pages_) page->run(slideLeft(kPauseAroundSlide, kSlideTime));
    after(kSlideTime + 2 * kPauseAroundSlide, [this] {
        // A long frame may bring this before the pages' last step.
        for (const Ref<Layer>& page : pages_) page->stopActions();
        currentPage().setPosition({});
        matchLayer();
        beginPart();
    });
}

// Lines.

std::string DialogueLayer::modelPath() const { return PersonalApi::getGamePath(line().audio); }

void DialogueLayer::resetLine() {
    canNextQuestion(true);
    failures_ = 0;
}

void DialogueLayer::measureModel() { modelLength_ = clipLength(modelPath()); }

void DialogueLayer::playModel() {
    audio::playMusic(modelPath());
    halo_->setPosition(speaker().position());
    pulseHalo(*halo_, kSmallestSpeakerHalo * fitFactor(), style_.speakerHalo * fitFactor());
}

void DialogueLayer::playModelThen(std::function<void()> next) {
    playModel();
    run(act::sequence(
        act::delay(modelLength_), [this] { putOutHalo(*halo_); }, act::delay(kPauseAfterModel), std::move(next)));
}

void DialogueLayer::fadeHaloOut() { fadeHalo(*halo_, kHaloFadeTime); }

void DialogueLayer::leaveLine(Outcome outcome) {
    const bool partGoesOn = lineIndex_ + 1 < part().lines.size();
    if (!partGoesOn && partIndex_ + 1 == parts_.size()) return endDialogue(outcome);

    const auto next = [this, partGoesOn] {
        if (!partGoesOn) return nextPart();
        ++lineIndex_;
        BeginSpeak();
    };
    switch (outcome) {
        case Outcome::Heard:
            return after(kPauseAfterHeardLine, next);
        case Outcome::Passed:
            return showStarThen(next);
        case Outcome::Failed:
            return next();
    }
}

void DialogueLayer::showStarThen(std::function<void()> next, bool turnNextYellow) {
    showStar(microphone_->position(), turnNextYellow);
    after(kPauseAfterStar + getStarDisappearTimem(), std::move(next));
}

void DialogueLayer::closeQuestion() {
    AppSession::get().recordingBusy = false;
    finishedQuestion();
}

void DialogueLayer::closeAndGoOn() {
    closeQuestion();
    after(kPauseBeforeLeaving, [this] { nextQuestionStyle(); });
}

void DialogueLayer::endDialogue(Outcome lastLine) {
    switch (lastLine) {
        case Outcome::Heard:
            finishedQuestion();
            return after(kPauseAfterHeardLine, [this] { nextBoardChange(); });
        case Outcome::Passed:
            closeQuestion();
            return showStar(microphone_->position(), true);
        case Outcome::Failed:
            return closeAndGoOn();
    }
}

// The child's turn.

void DialogueLayer::showRecodBtn() {
    AppSession::get().recordingBusy = false;
    microphone_->offer([this] {
        halo_->setPosition(microphone_->haloPosition());
        pulseHalo(*halo_, fitFactor(), kLargestMicrophoneHalo * fitFactor());
    });
}

bool DialogueLayer::tapMicrophone(Vec2 point) {
    if (!microphone_->takesTap(point)) return false;
    microphone_->press();
    fadeHaloOut();
    after(Microphone::kStartDelay, [this] { beginRecord(); });
    return true;
}

void DialogueLayer::beginRecord() { microphone_->beginRecord(line().text, modelLength_); }

void DialogueLayer::recordSuccessCallBack(const std::string& /*path*/) { microphone_->takeRecording(readText()); }

void DialogueLayer::recordFailCallBack() {
    if (!microphone_->takeNoVoice(readText())) return;
    if (style_.noVoiceHidesMicrophone) microphone_->setVisible(false);
    showWrongLight();
}

void DialogueLayer::playRecordAudioFinishedCallBack() {
    const std::optional<bool> passes = microphone_->takeVerdict(failures_);
    if (!passes) return;
    microphone_->setVisible(false);
    if (*passes) {
        nextSpeaker();
    } else {
        showWrongLight();
    }
}

void DialogueLayer::nextSpeaker() {
    settleLine(Outcome::Passed);
    addWrongTries(failures_);
    leaveLine(Outcome::Passed);
}

void DialogueLayer::showWrongLight() {
    ++failures_;
    shakeSpeaker();
    after(kPauseAfterFailure, [this] { repeatSpeak(); });
}

void DialogueLayer::repeatSpeak() {
    if (failures_ < SpeechPassRule::kTries) return playModelThen([this] { showRecodBtn(); });
    settleLine(Outcome::Failed);
    playModelThen([this] { wrongToNextSpeaker(); });
}

void DialogueLayer::wrongToNextSpeaker() {
    addWrongTries(failures_);
    leaveLine(Outcome::Failed);
}

}  // namespace zorbi
