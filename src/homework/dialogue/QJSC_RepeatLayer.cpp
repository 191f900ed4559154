/*
 * Plays a dialogue that the child repeats by ear, with the speakers shown as named heads. Parts
 * with an unusable number of heads are refused while reading, so furnishPart() can place one head
 * for each speaker. The order of `heads_` follows the speakers' numbers, and finding the current
 * speaker relies on that. Each line is set up for scoring, played as a model, and only then opened
 * for recording.
 */
#include "homework/dialogue/QJSC_RepeatLayer.h"

#include <stdexcept>

#include "app/Shake.h"
#include "homework/HeadSlots.h"
#include "homework/NamedHead.h"
#include "interface/QJInterface.h"

namespace zorbi {
namespace {

constexpr HeadRows kHeadRows{.upper = 49.2F, .lower = 34.7F};
constexpr std::size_t kHeadsInARow = 3;
constexpr float kMicrophoneYUnderOneRow = 19.7F;
constexpr float kMicrophoneYUnderTwoRows = 16.9F;
constexpr float kPauseBeforePart = 0.5F;

}  // namespace

Ref<QJSC_RepeatLayer> QJSC_RepeatLayer::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_RepeatLayer>({"QJSC_RepeatLayer.cpp", "init"}, "init() error!", question, delay);
}

QJSC_RepeatLayer::QJSC_RepeatLayer()
    : DialogueLayer({.recordId = kRecordID, .pictureSlides = true, .speakerHalo = 1}) {}

std::vector<DialoguePart> QJSC_RepeatLayer::readParts(const ValueMap& question) {
    std::vector<DialoguePart> all = readDialogue(question, {.head = true, .headtag = true, .headtext = true});
    for (const DialoguePart& each : all) {
        if (headSlots(each.speakers.size()).empty()) throw std::out_of_range("a part needs one to six heads");
        requireKnownSpeakers(each, each.speakers.size());
    }
    return all;
}

float QJSC_RepeatLayer::furnishPart(Layer& page) {
    allStarCountAdding(static_cast<int>(part().lines.size()));
    // Must be emptied first: the loop uses the size of `heads_` as the index of the next speaker,
    // 0 before the first head and 1 after it.
    heads_.clear();
    for (const Vec2 place : headSlots(part().speakers.size(), kHeadRows)) {
        heads_.push_back(addNamedHead(page, part().speakers[heads_.size()], place));
    }
    fitChildren(page);
    // Up to three heads stand in one row; with four to six the microphone moves down from 19.7 to
    // 16.9.
    return heads_.size() <= kHeadsInARow ? kMicrophoneYUnderOneRow : kMicrophoneYUnderTwoRows;
}

void QJSC_RepeatLayer::onEnter() { QJInterface::SBC_isOpenMicrophone(); }

void QJSC_RepeatLayer::beginPart() {
    after(kPauseBeforePart, [this] { BeginSpeak(); });
}

void QJSC_RepeatLayer::BeginSpeak() {
    resetLine();
    setLineToScore(line().text);
    measureModel();
    playModelThen([this] { showRecodBtn(); });
}

// Speakers count from 1 and heads from 0, so speaker 2 is heads_[1].
Node& QJSC_RepeatLayer::speaker() const { return *heads_.at(static_cast<std::size_t>(line().speaker - 1)); }

void QJSC_RepeatLayer::shakeSpeaker() {
    shakeInPlace(speaker());
    if (!hintSign_) hintSign_ = LightWrongSprite::addTo(*this, percent(LightWrongSprite::kReadingPlace), fitFactor());
}

// Only a failed last line is handled here, by closing the question and moving on; other outcomes
// take the base class's ending.
void QJSC_RepeatLayer::endDialogue(Outcome lastLine) {
    if (lastLine != Outcome::Failed) return DialogueLayer::endDialogue(lastLine);
    closeQuestion();
    nextQuestionStyle();
}

void QJSC_RepeatLayer::onTouch(Vec2 point) {
    if (isWaitingForChild() && !halo().isVisible()) {
        // Any touch shows that the child is there, and calls off the reminder.
        microphone().stopActions();
        // While the halo is visible the outer test lets no touch start another replay, so the halo
        // is hidden again once the model's length has passed.
        if (speaker().boundingBox().contains(point)) {
            playModel();
            halo().run(act::sequence(act::delay(modelLength()), act::hide()));
        }
    }
    if (tapMicrophone(point)) audio::stopMusic();
}

}  // namespace zorbi
