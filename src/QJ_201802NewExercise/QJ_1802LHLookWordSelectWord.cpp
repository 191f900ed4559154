/*
 * Shows a question above two or three word boards and takes the board whose text equals the right
 * text as the answer. getInfo() stores the texts and flags that initSpr() turns into the label and
 * the boards, so it must run first. opening() speaks the question when isAuto_ is set, and a tap
 * on its label speaks it again; both do so only if there is a sound. Other touches go on to
 * ChoiceItem.
 */
#include "QJ_201802NewExercise/QJ_1802LHLookWordSelectWord.h"

#include <map>

#include "QJ_201802NewExercise/PaperData.h"
#include "QJ_201802NewExercise/WordBoard.h"
#include "app/PersonalApi.h"
#include "shared/Shuffle.h"

namespace zorbi {

namespace {

constexpr const char* kFile = "QJ_1802LHLookWordSelectWord.cpp";
constexpr float kPauseAfterQuestion = 0.2F;

/// The boards' heights in percent, by their number.
const std::map<std::size_t, std::vector<float>> kSlots = {{2, {41, 29}}, {3, {48, 36, 24}}};

}  // namespace

Ref<QJ_1802LHLookWordSelectWord> QJ_1802LHLookWordSelectWord::create() {
    return createPage<QJ_1802LHLookWordSelectWord>({kFile, "init"}, "initView() error!");
}

TestItem::Common QJ_1802LHLookWordSelectWord::getInfo(const ValueMap& keys) {
    paper::requireKeys(
        keys, {"text", "questiontext", "rightaudio", "labelaudio", "isAuto", "isRight", "isExample", "exampleAudio"},
        {kFile, "getInfo"}, "text|...");
    questionText_ = PersonalApi::labelComposing(keys.at("questiontext").asString());
    optionTexts_ = asStrings(keys.at("text"));
    rightText_ = keys.at("right").asString();
    isAuto_ = keys.at("isAuto").asBool();
    setRightAudio(keys.at("rightaudio"), keys.at("isRight").asBool());
    return {keys.at("isExample").asBool(), paper::audioFile(keys.at("labelaudio")),
            paper::audioFile(keys.at("exampleAudio"))};
}

void QJ_1802LHLookWordSelectWord::initSpr() {
    questionLabel_ = add(
        paper::sentenceLabel(questionText_, 0.95F * paper::fitWidth(), {paper::kFont, 60, kTextGrey, Align::Centre}),
        {.at = percent(50, 71)});
    addBoards();
    for (Node* above : std::initializer_list<Node*>{frame().hand, frame().rightMark, frame().wrongMark}) {
        above->setZ(1000);
    }
}

void QJ_1802LHLookWordSelectWord::addBoards() {
    // The places are shuffled, not the texts: with {41, 29}, the first text stands at 41 or at 29
    // percent. A count other than 2 or 3 has no entry, and at() throws.
    auto slots = kSlots.at(optionTexts_.size());
    shuffleTwice(slots);

    for (std::size_t i = 0; i < slots.size(); ++i) {
        const bool right = optionTexts_[i] == rightText_;
        const auto board = add(make<WordBoard>(optionTexts_[i]),
                               {.at = percent(50, slots[i]), .z = 1, .name = right ? "right" : "wrong"});
        options().add(board);
        if (right) options().setRight(*board);
    }
    if (!options().right()) throw SetupError({kFile, "findRightItem"}, Options::kNoneIsRight);
}

ActionPtr QJ_1802LHLookWordSelectWord::opening() {
    if (!isAuto_ || audioPath().empty()) return act::delay(0);
    return act::sequence(spoken(audioPath()), act::delay(kPauseAfterQuestion));
}

void QJ_1802LHLookWordSelectWord::touchBegan(Vec2 point) {
    if (audioPath().empty() || !questionLabel_->worldBox().contains(point)) return ChoiceItem::touchBegan(point);
    // Effects are stopped first and touches pause for the time play() returns plus 0.2, so that a
    // quick second tap cannot start the question over itself.
    audio::stopEffects();
    pauseTouch(play(audioPath()) + kPauseAfterQuestion);
}

void QJ_1802LHLookWordSelectWord::pauseAfterChoice(bool first) {
    if (first) pauseTouch(kTintTime);
}

}  // namespace zorbi
