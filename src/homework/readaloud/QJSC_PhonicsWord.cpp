/*
 * Shows a word with its gaps and offers two tiles, of which the right one fills all the gaps at
 * once. The word comes in two styles, letter pictures or grey text, and lookOf gives the measures
 * for each. buildSpelling puts up the gapped row and keeps the finished word hidden in fullWord_.
 * After the right tap fillGap flies the tile to the first marker, and continueGame swaps the row
 * for fullWord_.
 */
#include "homework/readaloud/QJSC_PhonicsWord.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/Shake.h"

namespace zorbi {
namespace {

constexpr const char* kCapitalFolder = "res/phonics/word/capital/";
constexpr const char* kLowerFolder = "res/phonics/word/lower/";
constexpr const char* kBlankPicture = "res/phonics/word/space.png";
constexpr std::size_t kLongestMarker = 4;
constexpr float kFlightTime = 0.1F;

struct Look {
    float rowY;  ///< Percent, as is `tileY`.
    float pieceGap;
    float tileY;
    float tileSpacing;
    const char* markerPrefix;
};
constexpr Look kPictureLook{
    .rowY = 48.2F, .pieceGap = 0, .tileY = 30.6F, .tileSpacing = 320, .markerPrefix = "res/phonics/redline"};
constexpr Look kTextLook{.rowY = 44.7F,
                         .pieceGap = 6,
                         .tileY = 32.8F,
                         .tileSpacing = 360,
                         .markerPrefix = "gamePublic/image/spellwordboardline"};

constexpr const Look& lookOf(bool pictureStyle) { return pictureStyle ? kPictureLook : kTextLook; }

std::vector<WordPiece> readPieces(const ValueMap& question) {
    std::vector<WordPiece> pieces;
    for (const Value& piece : question.at("words").asList()) {
        pieces.push_back({.text = piece.at("word").asString(), .missing = piece.at("lack").asBool()});
    }
    return pieces;
}

Ref<Sprite> letterPicture(const WordPiece& piece) {
    if (piece.isBlank()) return Sprite::require(kBlankPicture);
    // The folder follows the first letter. If "sh" is a missing piece and its picture in the lower
    // folder does not load, the capital folder is tried as well; a shown piece gets no second
    // folder.
    const std::string file = QJSC_PhonicsWord::getWordPath(piece.text) + piece.text + ".png";
    if (auto picture = Sprite::create(file)) return picture;
    return Sprite::require(piece.missing ? kCapitalFolder + piece.text + ".png" : file);
}

}  // namespace

Ref<QJSC_PhonicsWord> QJSC_PhonicsWord::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_PhonicsWord>({"QJSC_PhonicsWord.cpp", "init"}, "initView() error!", question, delay);
}

std::string QJSC_PhonicsWord::getWordPath(const std::string& piece) {
    // Only the first byte is tested, so "Ch" counts as capital, while an empty piece, a digit or
    // an accented capital goes to the lower folder.
    return !piece.empty() && piece.front() >= 'A' && piece.front() <= 'Z' ? kCapitalFolder : kLowerFolder;
}

std::string QJSC_PhonicsWord::buildSpelling(const ValueMap& question, bool firstStyle) {
    pictureStyle_ = firstStyle;
    const Look& look = lookOf(pictureStyle_);
    const std::string text = question.at("text").asString();
    const std::vector<WordPiece> pieces = readPieces(question);
    const GappedWord word = findWordGaps(pieces, pictureStyle_ ? Blanks::AsSpacing : Blanks::AsLetters);
    if (word.answer.empty()) throw std::invalid_argument("no piece of the word is missing");
    // If "a" and "e" are missing from c, a, k, e, the answer is "a_e", and a single tile carries
    // that whole text.
    answer_ = word.answer;

    const Vec2 middle = percent(50, look.rowY);
    if (pictureStyle_) {
        add(Sprite::orEmpty("res/phonics/wire.png"), {.at = percent(50, 48.3F), .z = 1});
        addHiddenLetters(pieces, middle.y);
    } else {
        fullWord_ = {add(greyText(text), {.at = middle, .z = 2, .visible = false})};
    }
    addRow(word.row);
    layOutRow(row_, middle.y, look.pieceGap);

    constexpr TileLook kTile{.largestBoard = 5, .textScale = 0.9F};
    const Value& wrong = question.at("wrongoption").asList().at(0);
    addTile(answer_, question.at("rightoptionaudio"), kTile);
    addTile(wrong.at("option"), wrong.at("optionaudio"), kTile);
    dealTiles(look.tileY, look.tileSpacing);
    // The reading is scored against `recordtext`, which may differ from the `text` on show.
    return question.at("recordtext").asString();
}

void QJSC_PhonicsWord::addRow(const std::vector<RowItem>& items) {
    for (const RowItem& item : items) {
        Ref<Node> node;
        if (item.kind == RowItem::Kind::Gap) {
            // Gaps of more than four letters share one marker: "igh" gets number 3, "ought" gets
            // number 4.
            const std::size_t size = std::min(utf8::length(item.text), kLongestMarker);
            node = Sprite::require(fmt::format("{}{}.png", lookOf(pictureStyle_).markerPrefix, size));
            markers_.push_back(node);
        } else if (pictureStyle_) {
            node = letterPicture({.text = item.text});
        } else {
            node = greyText(item.text);
        }
        row_.push_back(add(node, {.z = 1}));
    }
}

void QJSC_PhonicsWord::addHiddenLetters(const std::vector<WordPiece>& pieces, float y) {
    std::vector<Ref<Node>> letters;
    for (const WordPiece& piece : pieces) {
        letters.emplace_back(letterPicture(piece));
        // A blank only keeps its place.
        if (!piece.isBlank()) fullWord_.push_back(add(letters.back(), {.scale = 0, .z = 2, .visible = false}));
    }
    // The letters' scale of 0 does no harm here, since layOutRow goes by unscaled widths. Blanks
    // are in `letters` to hold their space, though they are not added to the layer.
    layOutRow(letters, y);
}

void QJSC_PhonicsWord::soundTile(const std::string& sound) {
    audio::unloadEffect(sound);
    audio::playEffect(sound);
}

void QJSC_PhonicsWord::fillGap(Node& tile, float wait) {
    for (const Ref<Node>& marker : markers_) fadeMarker(*marker, wait);
    tile.run(act::sequence(act::delay(wait), act::moveTo(kFlightTime, markers_.front()->position()),
                           [this] { continueGame(); }));
}

void QJSC_PhonicsWord::continueGame() {
    // This is called from the tile's own action, and showWhole removes that tile. The wait of 0
    // puts the swap off instead of pulling the tile away under its running action.
    after(0, [this] {
        constexpr Pop kLetterPop{.swell = 1.1F, .upTime = 0.3F, .downTime = 0.1F};
        for (const Ref<Node>& node : fullWord_) popUp(*node, pictureStyle_ ? kLetterPop : kTextPop);
        markers_.clear();
        // The finished word may be several sprites, so no label is handed on; shakeReadText shakes
        // the nodes of fullWord_ instead.
        showWhole(std::exchange(row_, {}), nullptr);
    });
}

void QJSC_PhonicsWord::shakeReadText() {
    for (const Ref<Node>& node : fullWord_) shakeInPlace(*node);
}

}  // namespace zorbi
