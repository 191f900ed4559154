/*
 * Runs the round of a choice question. A pass of clips ends by opening the gate, a tap closes it
 * and picks an option, and the judgement leads to the star, to a swap with a new pass, or to the
 * reveal. The gate and the try count carry the state between these timed steps. The options must
 * all be in place before the first tap, because the chosen one is kept as a pointer into their
 * list.
 */
#include "homework/choice/ChoiceLayer.h"

#include <algorithm>

#include "app/PersonalApi.h"
#include "app/Shake.h"
#include "homework/LightWrongSprite.h"

namespace zorbi {
namespace {

constexpr int kTries = 3;
constexpr float kWrongPause = 2;
constexpr float kSwapTime = 0.5F;
constexpr float kBlinkTime = 2;
constexpr int kBlinks = 3;

constexpr int kTextLineLength = 36;
constexpr int kTextLineTag = 444;

}  // namespace

void ChoiceLayer::addOption(OptionBoard option, Vec2 slot) {
    // The board's own position is added because a board that grew with its text has moved away
    // from the origin.
    add(option.board, {.at = percent(slot) + option.board->position(), .z = 1});
    options_.push_back(std::move(option));
}

void ChoiceLayer::addFittedWords(const std::vector<WordOption>& words, const SlotRow& row, BoardWidth atTheLimit) {
    addOptions(words, row, [atTheLimit](const WordOption& word) { return fittedWordBoard(word, atTheLimit); });
}

void ChoiceLayer::setReplayArea(Node* area, float delay) {
    replayArea_ = area;
    replayDelay_ = delay;
}

void ChoiceLayer::addHeadset(Vec2 place) {
    headset_ = Headset::addTo(*this, place);
    headset_->setVisible(hasQuestionAudio());
    setReplayArea(headset_, kReplayDelay);
}

Ref<Label> ChoiceLayer::addTextLine(const std::string& text, Vec2 place, Align align) {
    return add(Label::create(PersonalApi::labelWrap(text, kTextLineLength), choiceTextStyle(align, true)),
               {.at = percent(place), .z = 5, .tag = kTextLineTag});
}

void ChoiceLayer::addHintSign(Vec2 place, float drop) {
    LightWrongSprite::addTo(*this, percent(place) - Vec2{0, drop}, 1);
}

void ChoiceLayer::playQuestionAudio() {
    gateOpen_ = false;
    // Without clips the pass below ends before it reaches its own call of silence.
    if (!hasQuestionAudio()) silence();
    playFrom(0);
}

// Each clip's length is the wait for the next call. With two clips the indexes run 0, 1, 2, and
// the 2 finds no clip and opens the gate.
void ChoiceLayer::playFrom(std::size_t index) {
    if (index < audioList_.size()) {
        silence();
        onClip(index);
        after(playQuestionClip(audioList_[index]), [this, index] { playFrom(index + 1); });
        return;
    }
    gateOpen_ = true;
    canNextQuestion(true);
    if (headset_) headset_->rest();
}

void ChoiceLayer::silence() {
    if (channel_ == Channel::Music) {
        audio::stopMusic();
    } else {
        audio::stopEffects();
    }
}

void ChoiceLayer::onClip(std::size_t index) {
    if (headset_ && index == 0) headset_->play();
}

void ChoiceLayer::onTouch(Vec2 point) {
    // The gate is tested first, so a closed one holds back replays as well as answers.
    if (!gateOpen_ || tapPrompt(point)) return;
    const auto tapped = std::find_if(options_.begin(), options_.end(), [point](const OptionBoard& option) {
        return option.board->boundingBox().contains(point);
    });
    if (tapped != options_.end()) pick(*tapped);
}

bool ChoiceLayer::tapPrompt(Vec2 point) {
    // A hidden area takes no tap, which then goes on to the options.
    if (!replayArea_ || !replayArea_->isVisible() || !replayArea_->boundingBox().contains(point)) return false;
    replayQuestion();
    return true;
}

void ChoiceLayer::replayQuestion() {
    gateOpen_ = false;
    // Stopping comes before the new wait is set up, so that it cannot cancel that wait.
    stopActions();
    canNextQuestion(false);
    if (replayDelay_ > 0) {
        after(replayDelay_, [this] { playQuestionAudio(); });
    } else {
        playQuestionAudio();
    }
}

void ChoiceLayer::pick(const OptionBoard& option) {
    // Closing the gate here keeps a second tap from being judged during the wait, the swap or the
    // reveal. The next pass opens it again.
    gateOpen_ = false;
    chosenOption_ = &option;
    if (option.right) {
        option.highlight->setVisible(true);
    } else {
        shakeInPlace(*option.board);
    }
    const std::optional<float> soundLength = onPick(option);
    // A sound length from the step above has no effect in this mode.
    if (judging_ == Judging::AtOnce) return judgeSelect();

    canNextQuestion(false);
    // A sound's length replaces the shake time even for a wrong board: a clip of 1.5 seconds means
    // a wait of 1.5. Without a sound a right board is judged after 0 seconds.
    after(soundLength.value_or(option.right ? 0 : kShakeTime), [this] {
        canNextQuestion(true);
        judgeSelect();
    });
}

std::optional<float> ChoiceLayer::playOptionSound(const OptionBoard& option, Channel channel) {
    if (option.sound.empty()) return std::nullopt;
    return playClip(option.sound, channel);
}

void ChoiceLayer::judgeSelect() {
    if (chosenOption_->right) {
        // Only wrong taps raise the count. The first two make it 1 and 2, which are below 3 and
        // lead to a swap; the third makes it 3 and reveals. A right answer after one miss is
        // therefore filed with 1 wrong try.
        onRightAnswer(*chosenOption_);
    } else if (++tryCount_ < kTries) {
        showWrongLight();
    } else {
        reveal();
    }
}

void ChoiceLayer::onRightAnswer(const OptionBoard& option) {
    if (!rightAudio_.empty()) audio::playMusic(rightAudio_);
    fileRecord();
    showStar({option.board->x(), option.board->boundingBox().top()}, true);
}

void ChoiceLayer::showWrongLight() {
    after(kWrongPause, [this] { exchangeSpritePosition(); });
}

// Swaps the places of the boards on the screen, not their entries in the list, so the chosen
// pointer stays valid and taps follow the boards. It needs at least one other option.
void ChoiceLayer::exchangeSpritePosition() {
    Node& chosen = *chosenOption_->board;
    std::vector<Node*> others;
    for (const OptionBoard& option : options_) {
        if (&option != chosenOption_) others.push_back(option.board);
    }
    seedRandomFromSeconds();
    Node& partner = *others.at(randomIndex(others.size()));
    chosen.run(act::moveTo(kSwapTime, partner.position()));
    partner.run(act::moveTo(kSwapTime, chosen.position()));
    // The new pass starts when both moves have had their time, with the gate still closed.
    after(kSwapTime, [this] { repeatQuestion(); });
}

void ChoiceLayer::reveal() {
    const auto blink = [this] {
        onReveal();
        if (const OptionBoard* right = rightOption()) {
            right->highlight->setVisible(true);
            right->highlight->run(act::blink(kBlinkTime, kBlinks));
        }
    };
    // The step after the reveal comes 4 seconds after the judgement: 2 of pause and 2 of blinking.
    // It comes even when no option is right, since only the blinking depends on one.
    run(act::sequence(act::delay(kWrongPause), blink, act::delay(kBlinkTime), [this] { afterReveal(); }));
}

void ChoiceLayer::onReveal() { fileRecord(); }

void ChoiceLayer::fileRecord() {
    addWrongTries(tryCount_);
    finishedQuestion();
}

const OptionBoard* ChoiceLayer::rightOption() const {
    const auto right =
        std::find_if(options_.begin(), options_.end(), [](const OptionBoard& option) { return option.right; });
    return right == options_.end() ? nullptr : &*right;
}

}  // namespace zorbi
