/*
 * Builds the page on which word boards are put into sentence order, and supplies the steps that
 * `SpellingPage` leaves to it. `initView` adds one board and one place for each word, both in
 * sentence order, because `belongsAt` compares a board's tag with the index of a place. Short
 * sentences get slot pictures; long ones get prompt words above rows of underscores. When a board
 * lands, its word is spoken; the full sentence is played as the answer.
 */
#include "homework/spelling/QJSC_SpellSentence.h"

#include "app/PersonalApi.h"
#include "homework/Motions.h"
#include "homework/spelling/TileLayout.h"
#include "shared/Clips.h"
#include "shared/FileNames.h"

namespace zorbi {
namespace {

constexpr const char* kBoard = "gamePublic/image/spellboard.png";
constexpr const char* kSlot = "gamePublic/image/spellboardline.png";

constexpr float kFontSize = 60;
constexpr int kLineLength = 33;
constexpr float kBoardScale = 2;
constexpr float kPulse = 1.1F;
constexpr float kFlightTime = 0.2F;
constexpr float kDropTime = 0.6F;

int tagOfWord(std::size_t index) { return static_cast<int>(index) + 1; }

/// A line for each row of prompt words.
std::string underscoresFor(std::size_t words) {
    // Adds a space after each underscore, so 15 of them and the closing one make 31 characters.
    const auto repeated = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += "_ ";
        return text;
    };
    // 31 characters fit the 33 of a line, so no wrapping is needed here. A full line has room for
    // 17 underscores with 16 spaces between them: 34 fill two lines, and 50 need three.
    if (words <= 5) return repeated(15) + "_";
    return PersonalApi::labelWrap(repeated(words <= 10 ? 34 : 50), kLineLength);
}

}  // namespace

Ref<QJSC_SpellSentence> QJSC_SpellSentence::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_SpellSentence>({"QJSC_SpellSentence.cpp", "init"}, "initView() error!", question, delay);
}

QJSC_SpellSentence::QJSC_SpellSentence() : SpellingPage(kPulse) {}

void QJSC_SpellSentence::initView(const ValueMap& question) {
    becomeLive();
    sentence_ = SentenceItem::read(question);
    addPicture(sentence_);
    addAnswer(PersonalApi::labelWrap(sentence_.text, kLineLength), kFontSize, tileLayout::kSentenceY);
    for (std::size_t i = 0; i < sentence_.words.size(); ++i) {
        const SentenceItem::Word& word = sentence_.words[i];
        // The label's half size cancels the board's double size, so the letters keep the size they
        // have elsewhere on the page.
        addBoard(labelled(kBoard, makeLabel(word.onBoard, kFontSize, kTextGrey), 1 / kBoardScale),
                 {.scale = kBoardScale, .z = 2, .tag = tagOfWord(i), .name = word.audio});
    }
    // Both branches add exactly one place for each word, in order; only the look and the positions
    // differ.
    if (sentence_.isLong) {
        addUnderlines();
        addPromptRows();
    } else {
        addSlots();
    }
    seedRandomFromSeconds();
    finishView(tileLayout::wordBoards(sentence_.words.size(), visibleSize()));
}

void QJSC_SpellSentence::addSlots() {
    const std::vector<Vec2> positions = tileLayout::wordSlots(sentence_.words.size(), visibleSize());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Ref<Label> prompt = makeLabel(sentence_.words[i].prompt, kFontSize, kFaintInk);
        // Only the prompt is hidden. The slot stays in sight and still serves as the place.
        prompt->setVisible(sentence_.showsPrompts);
        addPlace(labelled(kSlot, prompt, 1 / kBoardScale), {.at = positions[i], .scale = kBoardScale, .z = 1});
    }
}

void QJSC_SpellSentence::addUnderlines() {
    const Ref<Label> lines = Label::create(underscoresFor(sentence_.words.size()),
                                           {.font = res::kHelveticaFont, .size = kFontSize, .color = {254, 179, 64}});
    // A label centres its letters in a tall line. They have to be at its top, or the third line runs into the boards.
    const float lift = (tileLayout::kPromptRowPitch - lines->lineHeight()) / 2;
    lines->setLineHeight(tileLayout::kPromptRowPitch);
    addScaffolding(
        lines,
        {.at = percent(50, 45), .anchor = Vec2{0.5F, 0.5F - lift / lines->height()}, .z = 1, .name = "underlines"});
}

void QJSC_SpellSentence::addPromptRows() {
    // Two passes, because the rows can be laid out only when the widths of all prompts are known.
    std::vector<Ref<Label>> prompts;
    std::vector<float> widths;
    for (const SentenceItem::Word& word : sentence_.words) {
        prompts.push_back(makeLabel(word.prompt, kFontSize, kFaintInk));
        widths.push_back(prompts.back()->width());
    }
    const std::vector<Vec2> positions = tileLayout::promptWords(widths, visibleSize());
    for (std::size_t i = 0; i < prompts.size(); ++i) {
        // A hidden prompt is still added, since the places have to match the words one for one.
        addPlace(prompts[i], {.at = positions[i], .z = 1, .visible = sentence_.showsPrompts});
    }
}

float QJSC_SpellSentence::playQuestionAudio() {
    return sentence_.openingAudio.empty() ? 0 : playClip(sentence_.openingAudio, Channel::Music);
}

// By position: of two equal words, only one is the next.
bool QJSC_SpellSentence::belongsAt(const Node& board, std::size_t place) const {
    // If the words at places 2 and 5 are equal, their boards carry tags 3 and 6, and place 2 takes
    // only tag 3.
    return board.tag() == tagOfWord(place);
}

float QJSC_SpellSentence::flightTime() const { return kFlightTime; }

ActionPtr QJSC_SpellSentence::land(Node& board, std::size_t place) {
    const SentenceItem::Word& word = sentence_.words[place];
    board.child<Label>(kLabelTag)->setText(word.onPlacedBoard);
    // Cuts off the previous word, so that two quick boards do not talk over each other.
    audio::stopEffects();
    const float length = playClip(PersonalApi::getGamePath(word.audio), Channel::Effect);
    // The longer part decides: a clip of 1.5 seconds gives a delay of 1.3 and outlasts the drop of
    // 0.6, while one of 0.5 gives 0.3 and the drop sets the end.
    return act::together(dropTile(kDropTime), act::delay(length - kFlightTime));
}

void QJSC_SpellSentence::announceAnswer() {
    audio::stopEffects();
    replayModel();
}

// The opening audio plays as music and the words as effects, so both have to stop.
void QJSC_SpellSentence::silenceModel() { audio::stopAll(); }

}  // namespace zorbi
