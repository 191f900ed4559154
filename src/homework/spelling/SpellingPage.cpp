/*
 * Runs a spelling question from the locked start to the star. Touches open once the question audio
 * has had its time; each right tap then sends a board to the place at index filled_, and the last
 * landing swaps the scaffolding for the answer. After the model clip the page either finishes or
 * enters the reading phase. touchAllowed_ keeps a second tap out while a board moves, and filled_
 * is both the next place and the count of finished ones.
 */
#include "homework/spelling/SpellingPage.h"

#include <algorithm>

#include "homework/Motions.h"
#include "shared/Clips.h"
#include "shared/FileNames.h"
#include "shared/Shuffle.h"

namespace zorbi {
namespace {

constexpr float kMicrophoneY = 23.7F;
constexpr float kPlaceFadeTime = 0.1F;
constexpr float kAnswerPause = 0.5F;
constexpr float kPulseTime = 0.5F;

}  // namespace

void SpellingPage::addPicture(const SpellingItem& item) {
    item_ = item;
    picture_ = addQuestionPicture(item.image);
}

void SpellingPage::addAnswer(const std::string& text, float fontSize, float yPercent) {
    const TextStyle style{.font = res::kHelveticaFont, .size = fontSize, .color = kTextGrey, .align = Align::Centre};
    answer_ = add(Label::create(text, style), {.at = percent(50, yPercent), .z = 2, .name = "right", .visible = false});
}

void SpellingPage::addBoard(const Ref<Node>& board, const Placement& placement) {
    addScaffolding(board, placement);
    waitingBoards_.push_back(board);
}

void SpellingPage::addPlace(const Ref<Node>& place, const Placement& placement) {
    addScaffolding(place, placement);
    // Lets the fade in putInPlace take the children of the place along with it.
    place->setCascadeOpacity(true);
    places_.push_back(place);
}

void SpellingPage::addScaffolding(const Ref<Node>& node, const Placement& placement) {
    scaffolding_.push_back(add(node, placement));
}

// Takes the positions by value because it shuffles them. There must be at least one per board, or
// at() throws; spare ones go unused. Boards, picture and answer must already be added.
void SpellingPage::finishView(std::vector<Vec2> boardPositions) {
    shuffleTwice(boardPositions);
    for (std::size_t i = 0; i < waitingBoards_.size(); ++i) waitingBoards_[i]->setPosition(boardPositions.at(i));

    fitChildren();
    fitCurImage(*picture_);
    if (item_.endsWithReading) {
        buildMicrophone({.microphoneY = kMicrophoneY, .haloLow = fitFactor(), .haloHigh = pulse_ * fitFactor()},
                        answer_);
    }
}

Ref<Label> SpellingPage::makeLabel(const std::string& text, float fontSize, Color color) {
    return Label::create(text, {.font = res::kSystemFont, .size = fontSize, .color = color, .align = Align::Centre});
}

Ref<Sprite> SpellingPage::labelled(const char* picture, const Ref<Label>& label, float labelScale) {
    Ref<Sprite> sprite = Sprite::require(picture);
    sprite->add(label, {.at = sprite->centre(), .scale = labelScale, .z = 1, .tag = kLabelTag});
    return sprite;
}

void SpellingPage::replayModel() { audio::playEffect(item_.audio); }

void SpellingPage::beginQuestion() {
    after(playQuestionAudio(), [this] {
        touchAllowed_ = true;
        canNextQuestion(true);
    });
}

void SpellingPage::onTouch(Vec2 point) {
    if (!touchAllowed_) return;
    if (!isReading() && picture_->boundingBox().contains(point)) {
        silenceModel();
        replayModel();
    } else if (!readingPhase_) {
        tapBoard(point);
    } else if (!tapMicrophone(point)) {
        onReadingTouch(point);
    }
}

void SpellingPage::tapBoard(Vec2 point) {
    const auto tapped = std::find_if(waitingBoards_.begin(), waitingBoards_.end(),
                                     [point](const Ref<Node>& board) { return board->boundingBox().contains(point); });
    // A decoy can still be waiting when the last place is filled. Without the second test, tapping
    // it would index past the end of places_.
    if (tapped == waitingBoards_.end() || filled_ == places_.size()) return;

    touchAllowed_ = false;
    if (!belongsAt(**tapped, filled_)) return (*tapped)->run(act::sequence(wiggle(), [this] { touchAllowed_ = true; }));
    // The board has to be used before erase, which invalidates the iterator. It lives on
    // afterwards through its reference in scaffolding_.
    putInPlace(**tapped);
    waitingBoards_.erase(tapped);
}

void SpellingPage::putInPlace(Node& board) {
    Node& place = *places_[filled_];
    place.run(act::fadeOut(kPlaceFadeTime));
    board.setOpacity(0);  // Its label stays.
    // land is called now, while the sequence is being built, so it sees the index before
    // continueGame raises it; just the action it returns waits for the flight to end.
    board.run(act::sequence(act::moveTo(flightTime(), place.position() + kDropHeight), land(board, filled_),
                            [this] { continueGame(); }));
}

void SpellingPage::continueGame() {
    touchAllowed_ = true;
    if (++filled_ == places_.size()) after(kAnswerPause, [this] { showAnswer(); });
}

void SpellingPage::showAnswer() {
    for (const Ref<Node>& node : scaffolding_) node->removeFromParent();
    answer_->setVisible(true);
    // Both scales include the fit to the screen: with a pulse of 1.2 and a fit of 0.8 the answer
    // grows to 0.96 and settles at 0.8.
    answer_->run(act::sequence(act::scaleTo(kPulseTime, pulse_ * fitFactor()), act::scaleTo(kPulseTime, fitFactor())));
    announceAnswer();
    // Set after announceAnswer, so an override of that method still gets 0 from modelLength().
    modelLength_ = clipLength(item_.audio);
    after(modelLength_, [this] { finishedSpell(); });
}

void SpellingPage::finishedSpell() {
    if (item_.endsWithReading) return initRecordLayer();
    finishWithStar(percent(50, 50));
}

void SpellingPage::initRecordLayer() {
    // From here on onTouch sends touches to the microphone instead of the boards.
    readingPhase_ = true;
    prepareReading(item_.text, modelLength_);
    showRecodBtn();
}

}  // namespace zorbi
