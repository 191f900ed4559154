/*
 * Builds a word with gaps and a set of letter tiles, and compares what the child has spelt with
 * the word. readWord() splits the content into parts and gap letters, from which the tiles are
 * drawn. A tap sends a tile up into a gap or back home, and tileLanded() then tints the check bar
 * and opens input again. The example uses the same jumpUp(), with findRightItem() naming the tile
 * for each gap in turn.
 */
#include "QJ_201802NewExercise/QJ_1802LHSpellWord.h"

#include <fmt/format.h>

#include <algorithm>

#include "QJ_201802NewExercise/Arrangements.h"
#include "QJ_201802NewExercise/PaperData.h"

namespace zorbi {

namespace {

constexpr const char* kFile = "QJ_1802LHSpellWord.cpp";

constexpr int kKindWithWrongLetter = 1;
constexpr int kKindWithHints = 3;

/// The tiles' places across the column in percent, by their number. The last row serves five and more.
const std::vector<std::vector<float>> kTileColumns = {
    {50},
    {40, 60},
    {35, 50, 65},
    {30, 43.3F, 56.7F, 70},
    {24, 37, 50, 63, 76, 17.5F, 30.5F, 43.5F, 56.5F, 69.5F, 82.5F},
};

// Counts from five up share the last row, whose first five places are the upper line: of 7 tiles,
// index 4 stands at 76 percent and 0.38 high, index 5 at 17.5 percent and 0.3. The count must not
// be zero.
Vec2 tilePlace(std::size_t index, std::size_t count) {
    const auto& columns = kTileColumns.at(std::min(count, kTileColumns.size()) - 1);
    return paper::fitPoint(columns.at(index) / 100, index < 5 ? 0.38F : 0.3F);
}

}  // namespace

Ref<QJ_1802LHSpellWord> QJ_1802LHSpellWord::create() { return createPage<QJ_1802LHSpellWord>({kFile, "init"}); }

TestItem::Common QJ_1802LHSpellWord::getInfo(const ValueMap& keys) {
    paper::requireKeys(keys, {"isExample", "textaudio", "exampleAudio", "kind", "image", "text", "content"},
                       {kFile, "getInfo"}, "isExample|...");
    kind_ = Value(keys.at("kind").asString()).asInt();
    logDebug("--kind=----{}-----", kind_);
    imagePath_ = paper::lessonFile(keys.at("image").asString());
    wordText_ = keys.at("text").asString();
    readWord(keys);

    // readWord() must have run, as it fills answerLetters_.
    tileLetters_ = paper::drawTileLetters(answerLetters_, kind_ == kKindWithWrongLetter);
    logDebug("misslettr--------------{}", fmt::format("{}", fmt::join(tileLetters_, "")));
    return {keys.at("isExample").asBool(), paper::audioFile(keys.at("textaudio")),
            paper::audioFile(keys.at("exampleAudio"))};
}

// A word that no child could spell is refused: it would be graded wrong whatever the child did.
void QJ_1802LHSpellWord::readWord(const ValueMap& keys) {
    // For "cat" with a gap at "a", the parts are c, a, t, answerLetters_ gets a, and whole becomes
    // "cat". Length is counted in characters, so a letter of several bytes is still one.
    std::string whole;
    for (const Value& entry : keys.at("content").asList()) {
        paper::requireKeys(entry.asMap(), {"lack", "word"}, {kFile, "getInfo"});
        const WordPart part{entry.at("word").asString(), entry.at("lack").asBool()};
        if (part.lack && utf8::length(part.word) != 1) {
            throw SetupError({kFile, "getInfo"}, "a gap must hold one letter");
        }
        if (part.lack) answerLetters_.push_back(part.word);
        whole += part.word;
        parts_.push_back(part);
    }
    if (answerLetters_.empty()) throw SetupError({kFile, "getInfo"}, "the word has no gap");
    if (whole != wordText_) throw SetupError({kFile, "getInfo"}, "\"content\" does not spell \"text\"");
}

void QJ_1802LHSpellWord::initSpr() {
    addPicture(imagePath_, {kFile, "initSpr"});
    row_ = frame().fitLayer->add(make<WordRow>(parts_, kind_ == kKindWithHints));
    // More tiles than the two rows hold are all left out. The clock runs on, so the earlier grades still go up.
    if (tileLetters_.size() <= kTileColumns.back().size()) {
        for (std::size_t index = 0; index < tileLetters_.size(); ++index) addMissLetter(index);
    }
    frame().replayIcon->setPicture(paper::fixedFile("icon_retry_1.png"));
    frame().replayItem->setVisible(!isExample());
}

void QJ_1802LHSpellWord::addMissLetter(std::size_t index) {
    tiles_.push_back(LetterTile::addTo(*frame().fitLayer, tileLetters_[index], tilePlace(index, tileLetters_.size())));
    tiles_.back()->setName(std::to_string(index));
}

void QJ_1802LHSpellWord::touchBegan(Vec2 point) {
    for (const auto& tile : tiles_) {
        // A flying tile is passed over; it cannot be turned round halfway.
        if (tile->isFlying() || !tile->worldRect100().contains(point)) continue;
        Gap* gap = row_->gapOf(tile);
        return gap ? jumpDown(*gap) : jumpUp(*tile);
    }
}

void QJ_1802LHSpellWord::jumpUp(LetterTile& tile) {
    Gap* gap = row_->gapOf(nullptr);
    if (!gap) return;
    // With a wrong letter about, only the first gap makes the child wait for the tile to land.
    setInputEnabled(kind_ == kKindWithWrongLetter && gap != row_->gaps().front());
    // Taken before the tile lands, so that a tap during the flight goes to another gap and the
    // example sees the letter as placed.
    gap->fill(tile);
    tile.flyTo(frame().fitLayer->toLocal(gap->toWorld(gap->centre())), [this] { tileLanded(); });
}

void QJ_1802LHSpellWord::jumpDown(Gap& gap) {
    setInputEnabled(false);
    // The tile is fetched from the gap before vacate() empties it.
    gap.tile()->flyHome(0, [this] { tileLanded(); });
    gap.vacate(0, 0.5F);
}

void QJ_1802LHSpellWord::tileLanded() {
    tintCheckBar(row_->isComplete());
    setInputEnabled(true);
}

void QJ_1802LHSpellWord::rePlayCallBack() {
    constexpr float kInterval = 0.3F;
    float wait = 0;
    for (const auto& gap : row_->gaps()) {
        if (!gap->tile()) continue;
        gap->tile()->flyHome(wait, [] {});
        gap->vacate(wait, 0.2F);
        // Gaps without a tile take no time. Three tiles start at 0, 0.3 and 0.6 and leave wait at
        // 0.9, so one interval is taken off below to get the last start.
        wait += kInterval;
    }
    if (wait == 0) return;

    setInputEnabled(false);
    tintCheckBar(false);
    pulseReplayButton();
    after(wait - kInterval + LetterTile::kFlightTime, [this] {
        frame().replayItem->stopActions();
        frame().replayItem->run(
            act::sequence(act::easeBackIn(act::scaleTo(0.2F, fitFactor())), [this] { setInputEnabled(true); }));
    });
}

void QJ_1802LHSpellWord::checkedTooEarly() {
    logCheck();
    logDebug("------你还没有完成------");
}

bool QJ_1802LHSpellWord::judge() {
    std::string spelt;
    auto gap = row_->gaps().begin();
    // Gaps stand in the order of the missing parts, and each needs a tile here, since tile() is
    // dereferenced. Letters are compared, not tiles, so two equal letters may be swapped.
    for (const WordPart& part : parts_) spelt += part.lack ? (*gap++)->tile()->text() : part.word;
    logDebug("------resultStr-------={}", spelt);
    return spelt == wordText_;
}

void QJ_1802LHSpellWord::checkCallBack() {
    // A wrong word is marked and finishes at once. A right one is spoken first, then marked with
    // its cue.
    if (!isRight()) {
        row_->showRorW(*frame().wrongMark);
        return finish();
    }
    after(play(audioPath()) + 0.2F, [this] {
        row_->showRorW(*frame().rightMark);
        after(playRightCue() + 0.2F, [this] { finish(); });
    });
}

LetterTile* QJ_1802LHSpellWord::findRightItem() {
    if (exampleStep_ == answerLetters_.size()) return nullptr;
    // A tile already in a gap is skipped, so the second e of "see" gets the other e tile.
    const auto found = std::find_if(tiles_.begin(), tiles_.end(), [this](LetterTile* tile) {
        return tile->text() == answerLetters_[exampleStep_] && !row_->gapOf(tile);
    });
    if (found == tiles_.end()) return nullptr;
    ++exampleStep_;
    logDebug("vec_label  num==={}", tiles_.size() - exampleStep_);
    return *found;
}

void QJ_1802LHSpellWord::exampleFunc() {
    // The step after the last letter yields null while the row is complete, which leads on to the
    // check bar.
    exampleTarget_ = findRightItem();
    if (row_->isComplete()) return leadToCheckBar(0.5F);
    if (!exampleTarget_) return;
    frame().hand->pointAt(rOrWPostion(*exampleTarget_, {50, 50}) - Vec2{0, 70 * fitFactor()});
    setTouchEnabled(true);
}

void QJ_1802LHSpellWord::exampleTouchBegan(Vec2 point) {
    if (!exampleTarget_) return;
    const Rect target = exampleTarget_->worldRect100();
    // A tap counts only while the hand's fingertip is on the tile too.
    if (!target.contains(point) || !target.contains(frame().hand->fingertip())) return;
    jumpUp(*exampleTarget_);
    exampleFunc();
}

}  // namespace zorbi
