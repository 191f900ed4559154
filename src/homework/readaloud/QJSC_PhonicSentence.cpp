/*
 * Lays a sentence out piece by piece with markers for its gaps, and fills them in order from
 * tapped tiles. filled_ ties the steps together: it indexes markers_, answers_ and letterSounds_,
 * decides which tile is wanted and goes up by one in countGap. A right tile runs through fillGap,
 * continueGame and countGap. After the last one, reveal swaps the pieces for the whole sentence,
 * which buildSpelling added hidden.
 */
#include "homework/readaloud/QJSC_PhonicSentence.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "homework/ItemFiles.h"
#include "homework/Motions.h"
#include "homework/readaloud/Gaps.h"
#include "homework/readaloud/ReadText.h"

namespace zorbi {
namespace {

constexpr Vec2 kSentencePlace{50, 46.2};
constexpr float kLineHeight = 96;
constexpr std::size_t kMostLines = 4;
constexpr int kMarkerTag = 47;

constexpr float kTileY = 32.8F;
constexpr float kWordTileGap = 80;
constexpr float kLeastTileGap = 16;
constexpr float kLetterTileSpacing = 230;

constexpr float kFlightTime = 0.1F;
constexpr float kDropTime = 0.3F;
constexpr float kShrinkTime = 0.1F;
constexpr float kLandingTime = 0.5F;
constexpr float kRevealPause = 0.5F;

}  // namespace

Ref<QJSC_PhonicSentence> QJSC_PhonicSentence::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_PhonicSentence>({"QJSC_PhonicSentence.cpp", "init"}, "initView() error!", question, delay);
}

std::string QJSC_PhonicSentence::buildSpelling(const ValueMap& question, bool firstStyle) {
    std::string text = question.at("text").asString();
    sentence_ =
        add(makeReadText(text, kFontSize), {.at = percent(kSentencePlace), .z = 2, .name = "right", .visible = false});
    addPieces(question.at("showtext").asString());
    if (markers_.empty()) throw std::invalid_argument("the sentence has no gap");

    if (firstStyle) {
        addWordChoice(question.at("options"));
    } else {
        addLetterTiles(question);
    }
    // One answer for each marker is what lets filled_ index both. A word choice yields a single
    // answer, so in that style a sentence with two gaps is refused here.
    if (answers_.size() != markers_.size()) throw std::invalid_argument("the options do not match the gaps");
    for (std::size_t i = 0; i < markers_.size(); ++i) markers_[i]->setName(answers_[i]);
    return text;
}

void QJSC_PhonicSentence::addPieces(const std::string& text) {
    std::vector<PieceWidth> widths;
    for (const RowItem& item : findSentenceGaps(text)) {
        const bool blank = item.kind == RowItem::Kind::Blank;
        const Ref<Node> piece = add(greyText(item.text), {.z = 1});
        if (item.kind == RowItem::Kind::Gap) {
            piece->setTag(kMarkerTag);
            markers_.push_back(piece);
        } else {
            piece->setName(blank ? "SPACE" : "NOLACK");
        }
        pieces_.push_back(piece);
        widths.push_back({.width = piece->width(), .blank = blank});
    }

    // The ranges index pieces_ as well as `widths`, since both grow by one for each item.
    const std::vector<PieceRange> lines = breakLines(widths, visibleSize().width);
    if (lines.size() > kMostLines) throw std::invalid_argument("the sentence needs too many lines");
    // Centres the block of lines: of three, the first stands 96 above the sentence's place, the
    // second on it and the third 96 below.
    float y = percent(kSentencePlace).y + static_cast<float>(lines.size() - 1) * kLineHeight / 2;
    for (const PieceRange& line : lines) {
        layOutRow(std::span(pieces_).subspan(line.begin, line.end - line.begin), y);
        y -= kLineHeight;
    }
}

void QJSC_PhonicSentence::addWordChoice(const Value& options) {
    const auto addOption = [this](const Value& option) {
        return addTile(option.at("text"), option.at("audio"), {.largestBoard = 5});
    };
    const Ref<Sprite> right = addOption(options.at("right"));
    const Ref<Sprite> wrong = addOption(options.at("wrong"));
    answers_ = {options.at("right").at("text").asString()};
    // A short right word must not reach under a long wrong one, whose taps it would take.
    const float touching = (right->scaledSize().width + wrong->scaledSize().width) / 2 * fitFactor();
    // With a fit factor of 1, a right tile 100 wide and a wrong one 300 wide scale to 115 and 345.
    // They touch when their middles are 230 apart, so 246 wins over 100 + 80.
    dealTiles(kTileY, std::max(right->width() + kWordTileGap, touching + kLeastTileGap));
}

void QJSC_PhonicSentence::addLetterTiles(const ValueMap& question) {
    for (const Value& name : question.at("letterauido").asList()) letterSounds_.push_back(lessonPath(name));
    for (const Value& option : question.at("options").asList()) {
        addTile(option.at("option"), option.at("optionauido"), {.largestBoard = 4});
        answers_.push_back(option.at("option").asString());
    }
    dealTiles(kTileY, kLetterTileSpacing);
}

const std::string* QJSC_PhonicSentence::wantedText() const {
    return filled_ < answers_.size() ? &answers_[filled_] : nullptr;
}

void QJSC_PhonicSentence::fillGap(Node& tile, float wait) {
    Node& marker = *markers_.at(filled_);
    fadeMarker(marker, wait);
    // After `wait` the flight takes 0.1 and the drop 0.3, with the shrink inside the drop.
    // continueGame comes 0.5 after `wait`, which leaves 0.1 once the tile has landed.
    tile.run(act::sequence(act::delay(wait), act::moveTo(kFlightTime, marker.position() + kDropHeight),
                           act::together(dropTile(kDropTime), act::scaleTo(kShrinkTime, fitFactor()))));
    after(wait + kLandingTime, [this] { continueGame(); });
}

void QJSC_PhonicSentence::continueGame() {
    silenceModel();
    // There may be fewer letter sounds than gaps; a gap without one is counted at once.
    if (filled_ >= letterSounds_.size()) return countGap();
    after(playClip(letterSounds_[filled_], Channel::Effect), [this] { countGap(); });
}

void QJSC_PhonicSentence::countGap() {
    allowTaps();
    // Taps are open during this pause, but after the last gap wantedText() is null and tapTile
    // ignores them.
    if (++filled_ == answers_.size()) after(kRevealPause, [this] { reveal(); });
}

void QJSC_PhonicSentence::reveal() {
    popUp(*sentence_, kTextPop);
    // The markers are in pieces_ too, and showWhole takes them off the layer with that row.
    markers_.clear();
    showWhole(std::exchange(pieces_, {}), sentence_);
}

}  // namespace zorbi
