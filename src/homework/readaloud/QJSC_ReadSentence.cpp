/*
 * Runs a read-aloud question. initView reads the clips, the sentence and the picture and lays out
 * the page; BeginSpeak then either plays the clips and offers the record button afterwards, or
 * offers it at once. From then on onTouch sends a tap to the picture, which replays the clips, or
 * to the microphone.
 */
#include "homework/readaloud/QJSC_ReadSentence.h"

#include "app/AppSession.h"
#include "homework/ItemFiles.h"
#include "homework/readaloud/ReadText.h"
#include "interface/QJInterface.h"
#include "shared/Clips.h"

namespace zorbi {
namespace {

/// Stands in for the model's length when the question opens without it.
constexpr float kAssumedModelLength = 4;

/// Plays the first clip at once, where an action would wait for the next frame, and returns the action for the rest.
ActionPtr startClips(const std::vector<std::string>& clips) {
    // The list must not be empty, since front() and begin() + 1 need a first element; both callers
    // see to that. A single clip leaves an empty list for the rest.
    return act::sequence(act::delay(playClip(clips.front(), Channel::Music)),
                         playClips({clips.begin() + 1, clips.end()}));
}

}  // namespace

Ref<QJSC_ReadSentence> QJSC_ReadSentence::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_ReadSentence>({"QJSC_ReadSentence.cpp", "init"}, "initView() error!", question, delay);
}

void QJSC_ReadSentence::initView(const ValueMap& question) {
    becomeLive();
    clips_ = readAudioList(question);
    sentence_ = question.at("text").asString();
    const Value& playsFirst = valueOrNull(question, "isplaybeginaudio");
    // A null flag counts as yes, but a question without clips opens silently whatever the flag
    // says.
    opensWithClips_ = !clips_.empty() && (playsFirst.isNull() || playsFirst.asBool());

    picture_ = addQuestionPicture(lessonPath(question.at("image")));
    Ref<Label> text;
    if (question.at("showword").asBool()) {
        text = add(makeReadText(sentence_), {.at = percent(kReadTextPlace), .z = 5, .name = "record"});
    }
    fitChildren();
    fitCurImage(*picture_);
    buildMicrophone({.microphoneY = kMicrophoneUnderText, .haloLow = fitFactor(), .haloHigh = kHaloSwell * fitFactor()},
                    text);
}

void QJSC_ReadSentence::onEnter() { QJInterface::SBC_isOpenMicrophone(); }

void QJSC_ReadSentence::BeginSpeak() {
    canNextQuestion(true);
    prepareReading(sentence_, kAssumedModelLength);
    if (!opensWithClips_) return showRecodBtn();

    // The real length replaces the assumed four seconds before the clips start.
    setModelLength(totalClipLength(clips_));
    run(act::sequence(startClips(clips_), [this] { showRecodBtn(); }));
}

void QJSC_ReadSentence::playQuestionAudio() {
    if (!clips_.empty()) run(startClips(clips_));
}

// Stopping the music alone would not do: the running sequence would still start the clips that are
// left.
void QJSC_ReadSentence::silenceModel() {
    stopActions();
    audio::stopMusic();
}

void QJSC_ReadSentence::onTouch(Vec2 point) {
    if (!hasBeenOffered() || isReading() || AppSession::get().recordingBusy) return;
    if (picture_->boundingBox().contains(point)) {
        // Must come before the replay, or the earlier sequence would go on beside the new one.
        silenceModel();
        playQuestionAudio();
    } else {
        tapMicrophone(point);
    }
}

}  // namespace zorbi
