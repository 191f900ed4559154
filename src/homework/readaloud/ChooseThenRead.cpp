/*
 * Carries a page from choosing to reading: leaveChoice clears the boards and then calls
 * initReadSentenceView, and beginReading adds the text and the microphone and starts the model.
 * readPicture_ marks the phase: while it is null, touches go to ChoiceLayer, and afterwards to the
 * picture or the microphone.
 */
#include "homework/readaloud/ChooseThenRead.h"

#include <stdexcept>

#include "app/Shake.h"
#include "homework/readaloud/ReadText.h"

namespace zorbi {
namespace {

constexpr float kFadeTime = 0.1F;
constexpr float kOfferPause = 0.1F;

}  // namespace

void ChooseThenRead::readReading(const ValueMap& question) {
    if (!options().empty() && !rightOption()) throw std::invalid_argument("no option is the right one");
    modelAudio_ = lessonPath(question.at("readaudio"));
    referenceText_ = question.at("readtext").asString();
}

void ChooseThenRead::leaveChoice(Node& kept, ActionPtr exit) {
    for (const OptionBoard& option : options()) {
        // Lets what hangs on the board fade with it.
        option.board->setCascadeOpacity(true);
        if (option.board.get() != &kept) option.board->run(act::sequence(act::fadeOut(kFadeTime), act::removeSelf()));
    }
    kept.run(act::sequence(std::move(exit), act::removeSelf(), [this] { initReadSentenceView(); }));
}

void ChooseThenRead::beginReading(Node& picture, float delay) {
    readPicture_ = &picture;
    const auto text = add(makeReadText(referenceText_),
                          {.at = percent(kReadTextPlace), .scale = fitFactor(), .z = 5, .name = "recod"});
    buildMicrophone({.microphoneY = kMicrophoneUnderText, .haloLow = 1, .haloHigh = kHaloSwell}, text);
    after(delay, [this] { BeginSpeak(); });
}

void ChooseThenRead::BeginSpeak() {
    canNextQuestion(true);
    replayModel();
    prepareReading(referenceText_);
    const float length = clipLength(modelAudio_);
    setModelLength(length);
    // The button follows the model: for a clip of 2.4 seconds it comes after 2.5.
    after(length + kOfferPause, [this] { showRecodBtn(); });
}

void ChooseThenRead::read_ShowWrongLight() {
    shakeReadText();
    // The model waits for the shake to end.
    after(kShakeTime, [this] { replayAndRepeat(); });
}

void ChooseThenRead::onTouch(Vec2 point) {
    if (!readPicture_) return ChoiceLayer::onTouch(point);
    if (!takesReadingTaps()) return;
    // While a voice is awaited, a tap on the picture goes to tapMicrophone instead of replaying
    // the model.
    if (!isAwaitingVoice() && readPicture_->boundingBox().contains(point)) {
        silenceModel();
        replayModel();
    } else {
        tapMicrophone(point);
    }
}

}  // namespace zorbi
