#include "homework/choice/QJSC_LookWordSelectWord.h"

#include "app/PersonalApi.h"
#include "homework/choice/GapSentence.h"
#include "shared/LessonText.h"

namespace zorbi {
namespace {

const SlotTable kSlots = {
    {.options = {{50, 41}, {50, 29}}},
    {.options = {{50, 48}, {50, 36}, {50, 24}}},
};

constexpr float kQuestionWidth = 0.95F * kPortraitDesign.width;
constexpr float kExtraLineHeight = 10;
constexpr float kPauseAfterReadOut = 0.2F;

bool isOnUnlessSetOff(const ValueMap& question, const std::string& key) {
    return !question.contains(key) || question.at(key).asBool();
}

}  // namespace

Ref<QJSC_LookWordSelectWord> QJSC_LookWordSelectWord::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_LookWordSelectWord>({"QJSC_LookWordSelectWord.cpp", "init"}, "initView() error!", question,
                                               delay);
}

void QJSC_LookWordSelectWord::initView(const ValueMap& question) {
    const auto words = readWordOptions(question);
    labelAudio_ = readOptionalFile(question, "labelaudio");
    autoPlay_ = isOnUnlessSetOff(question, "isAuto");
    const Value& rightAudio = question.at("rightaudio");
    if (isOnUnlessSetOff(question, "isRight") && !isNone(rightAudio.asString())) rightEffect_ = lessonPath(rightAudio);

    const std::string text = PersonalApi::labelComposing(question.at("questiontext").asString());
    questionLabel_ = add(Label::create(text, choiceTextStyle(Align::Centre)), {.at = percent(50, 71)});
    wrapAt(*questionLabel_, kQuestionWidth);
    questionLabel_->setLineHeight(questionLabel_->lineHeight() + kExtraLineHeight);
    addOptions(words, dealSlots(kSlots, words.size(), Seeding::After),
               [](const WordOption& word) { return plainWordBoard(word, boardForLength(word.text.size())); });
    addHintSign({50, 18});
    fitChildren();
}

void QJSC_LookWordSelectWord::onEnter() {
    if (autoPlay_ && !labelAudio_.empty()) readOutTime_ = playClip(labelAudio_, Channel::Effect) + kPauseAfterReadOut;
}

bool QJSC_LookWordSelectWord::tapPrompt(Vec2 point) {
    if (labelAudio_.empty() || !questionLabel_->boundingBox().contains(point)) return false;
    audio::stopAll();
    audio::playMusic(labelAudio_);
    return true;
}

std::optional<float> QJSC_LookWordSelectWord::onPick(const OptionBoard& option) {
    if (option.right) option.board->setOpacity(0);  // Its highlight and its word stay.
    return std::nullopt;
}

void QJSC_LookWordSelectWord::onRightAnswer(const OptionBoard& option) {
    if (!rightEffect_.empty()) audio::playEffect(rightEffect_);
    ChoiceLayer::onRightAnswer(option);
}

}  // namespace zorbi
