/*
 * Adds a chosen role and a record of the whole dialogue to the chat. Lines of the other speakers
 * leave their model clip when they open, and the child's lines leave a clip when they are settled,
 * so the list follows the order of the dialogue. When the last line is over, endDialogue goes to
 * the playback screen or straight on, depending on the question. Once that screen exists it
 * receives all touches.
 */
#include "homework/roleplay/RolePlay.h"

#include <algorithm>

#include "app/LiveInstance.h"
#include "app/PersonalApi.h"
#include "homework/ItemFiles.h"
#include "interface/QJInterface.h"

namespace zorbi {
namespace {

constexpr int kPlaybackZ = 5;
constexpr float kPauseAfterLastHeardLine = 1;
constexpr float kPageRiseTime = 1;

/// The role-play, of whichever kind, for which the host records into its temporary place.
LiveSlot& savePlaceOwner() { return liveSlotOf<RolePlay>(); }

/// The speakers that can be chosen, and then those that cannot.
std::vector<std::string> readHeads(const ValueMap& question) {
    // The order gives the speakers their numbers: with two in "head" and one in "headsc" they are
    // 1, 2 and 3. As those of "head" come first, the number picked in the chooser fits here
    // unchanged.
    ValueList speakers = question.at("head").asList();
    if (const Value& more = valueOrNull(question, "headsc"); !more.isNull()) {
        speakers.insert(speakers.end(), more.asList().begin(), more.asList().end());
    }
    std::vector<std::string> heads;
    for (const Value& speaker : speakers) heads.push_back(lessonPath(speaker.at("image")));
    return heads;
}

}  // namespace

// The base is built before manner_, so its values are taken from the parameter.
RolePlay::RolePlay(RecordID kind, const Manner& manner)
    : ChatLayer({.recordId = kind, .pictureSlides = true, .microphoneSlides = manner.microphoneSlides},
                {.bubbles = manner.bubbles, .repeatsAfterModel = manner.repeatsAfterModel, .hush = Hush::AtTheTap}),
      manner_(manner) {}

RolePlay::~RolePlay() {
    // The next role-play may have begun while this one was sliding out.
    if (!savePlaceOwner().get()) QJInterface::setTemporarySavePathFalse();
}

void RolePlay::initView(const ValueMap& question) {
    savePlaceOwner() = this;
    QJInterface::setTemporarySavePathTrue();
    // Set before the base sets up the page: while role_ is 0 no line counts as the child's, as
    // speakers are numbered from 1.
    role_ = getSelectedHead();
    // A question that does not mention it ends on the playback screen.
    endsOnPlayback_ = !question.contains("composeaudio") || question.at("composeaudio").asBool();
    ChatLayer::initView(question);
}

std::vector<DialoguePart> RolePlay::readParts(const ValueMap& question) {
    heads_ = readHeads(question);
    std::vector<DialoguePart> all = readDialogue(question, {.headtag = true, .headtext = true});
    for (const DialoguePart& each : all) {
        // Comes before headOf, which indexes the heads by speaker number. All parts are checked
        // during setup, not when their turn comes.
        requireKnownSpeakers(each, heads_.size());
        Sprite::require(PersonalApi::getGamePath(each.picture));
        for (const DialogueLine& spoken : each.lines) Sprite::require(headOf(spoken));
    }
    return all;
}

// Speaker 1 is at index 0. A number outside the list makes at() throw.
const std::string& RolePlay::headOf(const DialogueLine& spoken) const {
    return heads_.at(static_cast<std::size_t>(spoken.speaker - 1));
}

void RolePlay::addStarSlots() {
    // Only the first part adds to the stars possible, though the lines of later parts earn stars too.
    const std::vector<DialogueLine>& lines = parts().front().lines;
    const auto own = std::count_if(lines.begin(), lines.end(), [this](const auto& each) { return isChilds(each); });
    // Remembered so that a new start can take back exactly what was added: three lines of the
    // child and one extra slot make 4, and later -4.
    starSlots_ = static_cast<int>(own) + manner_.extraStarSlots;
    allStarCountAdding(starSlots_);
}

SpeakerCard::Content RolePlay::cardContent() const {
    const bool own = isChilds(line());
    return {.avatar = headOf(line()), .isChilds = own, .words = line().text, .prompt = own ? prompt() : std::nullopt};
}

void RolePlay::openLine(SpeakerCard& card) {
    // The child's own line is left out here, because its clip depends on how the reading goes;
    // settleLine adds it.
    if (!card.isChilds()) keepModel();
    ChatLayer::openLine(card);
}

void RolePlay::keepModel() { clips_.push_back(QJInterface::getDownResourcePath(modelPath())); }

void RolePlay::replayCurAudio() {
    ChatLayer::replayCurAudio();
    // The icon's waves end with the line's time even when a try has cut the line short.
    SpeakerCard& card = currentCard();
    // The delay is set on the card itself, the node whose icon it rests.
    card.after(modelLength(), [&card] { card.restIcon(); });
}

void RolePlay::beginRecord() {
    // Set before the recording starts. Both indexes count from 0, so the third line of the first
    // part becomes "part1_rolerecord3", and no line overwrites another's file.
    QJInterface::sbc_setRecordAudioFilePath(fmt::format("part{}_rolerecord{}", partIndex() + 1, lineIndex() + 1));
    ChatLayer::beginRecord();
}

void RolePlay::recordSuccessCallBack(const std::string& path) {
    ChatLayer::recordSuccessCallBack(path);
    // Only held here: it joins the clips if the line is passed, and a further recording replaces
    // it.
    lastRecording_ = path;
}

void RolePlay::settleLine(Outcome outcome) {
    ChatLayer::settleLine(outcome);
    if (outcome == Outcome::Passed) {
        clips_.push_back(lastRecording_);
    } else {
        // The model stands in for a line that was not passed, so the dialogue plays without a gap.
        keepModel();
    }
}

// A pass goes through the virtual steps, so each kind can show its star first. The other outcomes
// need none: a heard line is followed by a pause of a second, a failed one goes on directly.
void RolePlay::endDialogue(Outcome lastLine) {
    switch (lastLine) {
        case Outcome::Heard:
            if (endsOnPlayback_) return after(kPauseAfterLastHeardLine, [this] { enterProductLayer(); });
            closeQuestion();
            return after(kPauseAfterLastHeardLine, [this] { nextBoardChange(); });
        case Outcome::Passed:
            return endsOnPlayback_ ? passToPlayback() : passToEnd();
        case Outcome::Failed:
            return endsOnPlayback_ ? enterProductLayer() : closeAndGoOn();
    }
}

void RolePlay::enterProductLayer() {
    // Runs when the buttons appear, so the question is closed whether or not the child plays the
    // dialogue.
    const auto ready = [this](Vec2 playButton) {
        showStar(playButton, true);
        closeQuestion();
    };
    const auto again = [this] {
        // The next role adds slots of its own. The stars earned so far stay.
        allStarCountAdding(-starSlots_);
        backToSelectRoleLayer();
    };
    playback_ = add(make<PlaybackScreen>(picture(), clips_, manner_.effectCache,
                                         PlaybackScreen::Handlers{.ready = ready, .again = again}),
                    {.z = kPlaybackZ, .name = "productLayer"});
    // The page rises by one screen height and is then removed, while the playback screen stays on
    // this layer.
    currentPage().run(act::sequence(act::moveBy(kPageRiseTime, {0, visibleSize().height}), act::removeSelf()));
}

void RolePlay::onTouch(Vec2 point) {
    if (playback_) {
        playback_->tap(point);
    } else {
        ChatLayer::onTouch(point);
    }
}

}  // namespace zorbi
