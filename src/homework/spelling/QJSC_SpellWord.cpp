/*
 * Builds the page on which the missing letters of a word are put back, and supplies the steps that
 * `SpellingPage` leaves to it. `initView` lays out the word with its gaps, collecting the gaps'
 * letters in `missingLetters_`, and then makes a board for each of them. A board fits wherever its
 * letter matches. In the reading that follows, a failed try lights a hint sign, and a tap on the
 * sign cuts the replay short.
 */
#include "homework/spelling/QJSC_SpellWord.h"

#include "homework/Motions.h"
#include "homework/spelling/TileLayout.h"
#include "shared/Clips.h"
#include "shared/LessonText.h"

namespace zorbi {
namespace {

constexpr const char* kBoard = "gamePublic/image/spellwordboard1.png";
constexpr const char* kGap = "gamePublic/image/spellwordboardline1.png";

constexpr float kFontSize = 66;
constexpr float kPulse = 1.2F;
constexpr float kFlightTime = 0.1F;
constexpr float kDropTime = 0.3F;
constexpr float kShrinkTime = 0.1F;

/// How far below its middle the hint sign takes taps; further down there is only its post.
constexpr float kSignReach = 20;
constexpr float kSignFoldPause = 1;

std::string letterSound(const std::string& letter) {
    return "gamePublic/wrod/a_pub_zimu_w_" + inSmallLetters(letter) + ".mp3";
}

std::string decoyFor(const std::string& letter) {
    std::vector<std::string> alphabet;
    for (char c = 'a'; c <= 'z'; ++c) alphabet.emplace_back(1, c);
    // `belongsAt` goes by text, so a decoy with the same letter would count as right. For "c" the
    // other 25 letters remain.
    std::erase(alphabet, letter);
    seedRandomFromSeconds();
    return alphabet[randomIndex(alphabet.size())];
}

}  // namespace

Ref<QJSC_SpellWord> QJSC_SpellWord::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_SpellWord>({"QJSC_SpellWord.cpp", "init"}, "initView() error!", question, delay);
}

QJSC_SpellWord::QJSC_SpellWord() : SpellingPage(kPulse) {}

void QJSC_SpellWord::initView(const ValueMap& question) {
    becomeLive();
    const WordItem word = WordItem::read(question);
    addPicture(word);
    addAnswer(word.text, kFontSize, tileLayout::kLetterRowY);
    // Has to come before the boards, because it fills `missingLetters_`.
    addLetterRow(word);

    seedRandomFromMilliseconds();
    for (const std::string& letter : missingLetters_) addLetterBoard(letter);
    // With a single gap there would be only one board and nothing to choose, so a wrong letter
    // joins it.
    if (missingLetters_.size() == 1) addLetterBoard(decoyFor(missingLetters_.front()));
    // The layout is told the number of gaps, which is one less than the number of boards when
    // there is a decoy.
    finishView(tileLayout::letterBoards(missingLetters_.size(), visibleSize()));
}

void QJSC_SpellWord::addLetterRow(const WordItem& word) {
    std::vector<Ref<Node>> nodes;
    std::vector<float> widths;
    for (const auto& [text, isGap] : word.letters) {
        const Ref<Label> label = makeLabel(text, kFontSize, isGap ? kFaintInk : kTextGrey);
        if (isGap) {
            label->setVisible(word.showsHints);
            nodes.emplace_back(labelled(kGap, label));
            addPlace(nodes.back(), {.z = 1, .name = text});
            // Grows in step with the places, so one index serves both. For "cat" without its "a",
            // the row has three nodes, but there is one place and one missing letter.
            missingLetters_.push_back(text);
        } else {
            nodes.emplace_back(label);
            // The size already counts this letter, so the tag is its position in the word, from 1.
            addScaffolding(label, {.z = 1, .tag = static_cast<int>(nodes.size()), .name = "NOLACK"});
        }
        widths.push_back(nodes.back()->width());
    }

    const tileLayout::LetterRow row = tileLayout::letterRow(widths, visibleSize());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Scale and positions depend on the widths of the whole row, so they are set only after
        // every node exists.
        nodes[i]->setScale(row.scale);
        nodes[i]->setPosition(row.positions[i]);
    }
}

void QJSC_SpellWord::addLetterBoard(const std::string& letter) {
    addBoard(labelled(kBoard, makeLabel(letter, kFontSize, kTextGrey)), {.scale = 1.5F, .z = 3, .name = letter});
}

float QJSC_SpellWord::playQuestionAudio() { return playClip(answerAudio(), Channel::Effect); }

// By text: either of two equal letters will do.
bool QJSC_SpellWord::belongsAt(const Node& board, std::size_t place) const {
    // With two gaps for "o", both boards are named "o" and each fits either gap.
    return board.name() == missingLetters_[place];
}

float QJSC_SpellWord::flightTime() const { return kFlightTime; }

ActionPtr QJSC_SpellWord::land(Node& board, std::size_t /*place*/) {
    audio::playEffect(letterSound(board.name()));
    // Lasts as long as the drop, 0.3 seconds; unlike a sentence's word, the letter's sound does
    // not hold the landing back.
    return act::together(dropTile(kDropTime), act::scaleTo(kShrinkTime, fitFactor()));
}

void QJSC_SpellWord::silenceModel() { audio::stopEffects(); }

void QJSC_SpellWord::shakeReadText() {
    // Made at the first failed reading and kept for later ones. If it cannot be made, the reading
    // goes on without a sign.
    if (!hintSign_) hintSign_ = LightWrongSprite::addTo(*this, percent(LightWrongSprite::kReadingPlace), fitFactor());
    if (!hintSign_) return;
    hintSign_->stopActions();  // The previous try's time-out must not put this light out.
    hintSign_->showLight();
    after(modelLength(), [this] { hintSign_->hideLight(); });
}

void QJSC_SpellWord::onReadingTouch(Vec2 point) {
    // With the sign at a height of 300, taps count from 280 upwards. Before the first failed
    // reading there is no sign to tap.
    if (!hintSign_ || !hintSign_->isTappedAt(point) || point.y < hintSign_->y() - kSignReach) return;
    // Ends the page's own waits, while those of `ReadPhase` run on a separate node, where
    // `cutReplayShort` replaces them.
    stopActions();
    audio::stopEffects();
    hintSign_->clickLight();
    // The pause gives the sign a second to react before the child's next try or the end of the
    // question.
    cutReplayShort(kSignFoldPause);
}

}  // namespace zorbi
