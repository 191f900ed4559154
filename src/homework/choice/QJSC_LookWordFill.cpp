#include "homework/choice/QJSC_LookWordFill.h"

#include <cmath>

#include "app/PersonalApi.h"
#include "homework/choice/GapSentence.h"
#include "shared/FileNames.h"
#include "shared/ScrollingText.h"

namespace zorbi {
namespace {

const SlotTable kSlots = {{.options = {{50, 30}, {50, 18}}}};

constexpr const char* kPassageBoard = "gamePublic/image/sectionboard.png";
/// Shares of the passage board.
constexpr float kViewWidth = 0.96F;
constexpr float kViewHeight = 0.7F;
constexpr float kTextWidth = 0.85F;
constexpr float kViewY = 183.5F;
constexpr float kExtraLineHeight = 15;
constexpr float kBarThinning = 5;

/// A finger that goes this far up or down is scrolling.
constexpr float kDragDistance = 10;
constexpr float kSilentReplayTime = 0.1F;

}  // namespace

Ref<QJSC_LookWordFill> QJSC_LookWordFill::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_LookWordFill>({"QJSC_LookWordFill.cpp", "init"}, "initView() error!", question, delay);
}

void QJSC_LookWordFill::initView(const ValueMap& question) {
    setRightAudio(lessonPath(question.at("rightaudio")));
    passageAudio_ = readOptionalFile(question, "contentaudio");
    const auto words = readWordOptions(question);
    const std::string sentenceText = PersonalApi::labelComposing(question.at("showtext").asString());
    logDebug("showtext======={}", sentenceText);

    addPassage(question.at("sectiontext").asString());
    addOptions(words, dealSlots(kSlots, words.size()), [](const WordOption& word) { return plainWordBoard(word); });
    addHintSign({50, 18});
    fitChildren();

    // The sentence keeps its size on a narrow screen, and wraps sooner instead.
    const auto sentence =
        add(Label::create(sentenceText, choiceTextStyle(Align::Left)), {.at = percent(50, 41.1), .z = 2});
    wrapAt(*sentence, kTextWidth * passageBoard_->scaledSize().width);
    listenToPassageTaps();
}

void QJSC_LookWordFill::addPassage(const std::string& text) {
    passageBoard_ = add(Sprite::require(kPassageBoard), {.at = percent(50, 69), .scale = 2, .z = 1, .name = "passage"});
    const Size board = passageBoard_->size();

    const auto label = Label::create(
        PersonalApi::labelComposing(text),
        {.font = res::kHelveticaFont, .size = 25, .color = {104, 49, 13}, .wrapWidth = kTextWidth * board.width});
    label->setLineHeight(label->lineHeight() + kExtraLineHeight);

    const auto view = passageBoard_->add(ScrollView::create(),
                                         {.at = Vec2{board.width / 2, kViewY}, .anchor = anchor::centre, .z = 1000});
    view->setSwallows(false);
    view->setBarWidth(view->barWidth() - kBarThinning);
    showScrollingText(*view, {kViewWidth * board.width, kViewHeight * board.height}, label);
}

void QJSC_LookWordFill::listenToPassageTaps() {
    const auto counts = [this](const Touch& touch) {
        return isGateOpen() && isOnSpokenPassage(toLocal(touch.location));
    };
    const auto lifted = [this, counts](const Touch& touch) {
        if (!counts(touch) || std::abs(touch.location.y - touch.start.y) >= kDragDistance) return;
        audio::stopAll();
        audio::playMusic(passageAudio_);
    };
    listenToTouches({.began = counts, .ended = lifted});
}

bool QJSC_LookWordFill::isOnSpokenPassage(Vec2 point) const {
    return !passageAudio_.empty() && passageBoard_->boundingBox().contains(point);
}

void QJSC_LookWordFill::playQuestionAudio() {
    audio::stopAll();
    const float length = passageAudio_.empty() ? kSilentReplayTime : playClip(passageAudio_, Channel::Music);
    after(length, [this] { setGateOpen(true); });
}

void QJSC_LookWordFill::onRightAnswer(const OptionBoard& option) {
    audio::stopAll();
    ChoiceLayer::onRightAnswer(option);
}

}  // namespace zorbi
