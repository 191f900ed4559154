/*
 * Runs a fill-the-gap question from its opening sounds to the reading aloud. initView stores the
 * clips and lets buildSpelling add the row and the tiles; taps open once the opening sounds are
 * over. tapTile compares a tile's text with wantedText() and gives a right one to fillGap. When
 * the gaps are full, the derived class calls showWhole, which plays the model and then sets up the
 * microphone. touchAllowed_ gates the taps, and spellFinished_ turns them from the tiles to the
 * microphone.
 */
#include "homework/readaloud/PhonicsLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "homework/ItemFiles.h"
#include "homework/Motions.h"
#include "homework/readaloud/ReadText.h"
#include "shared/FileNames.h"
#include "shared/Shuffle.h"

namespace zorbi {
namespace {

constexpr float kTileScale = 1.15F;
constexpr float kSilentTileWait = 0.5F;
constexpr float kMarkerFadeTime = 0.1F;
constexpr float kMicrophoneY = 23.7F;

}  // namespace

void PhonicsLayer::initView(const ValueMap& question) {
    recordingSlot(id_) = this;
    openingClip_ = readOptionalFile(question, "beginaudio");
    modelAudio_ = lessonPath(question.at("recordaudio"));
    opensWithModel_ = question.at("isplay").asBool();

    picture_ = addQuestionPicture(lessonPath(question.at("image")));
    referenceText_ = buildSpelling(question, Value(valueOrNull(question, "phonics_style").asString()).asInt() == 1);
    // The row and the tiles must exist before this call, and dealTiles counts on it coming later:
    // it multiplies the fit factor into its measurements by hand.
    fitChildren();
    fitCurImage(*picture_);
}

Ref<Label> PhonicsLayer::greyText(const std::string& text) {
    return Label::create(text,
                         {.font = res::kSystemFont, .size = kFontSize, .color = kTextGrey, .align = Align::Centre});
}

void PhonicsLayer::layOutRow(std::span<const Ref<Node>> nodes, float y, float gap) {
    // Starting at minus one gap leaves no gap after the last node. Widths of 100 and 60 with a gap
    // of 6 make 166; on a screen 640 wide the row starts at 237 and the middles fall at 287 and
    // 373.
    float total = -gap;
    for (const Ref<Node>& node : nodes) total += node->width() + gap;
    float left = (visibleSize().width - total) / 2;
    for (const Ref<Node>& node : nodes) {
        node->setPosition({left + node->width() / 2, y});
        left += node->width() + gap;
    }
}

Ref<Sprite> PhonicsLayer::addTile(const Value& text, const Value& sound, const TileLook& look) {
    const std::string letters = text.asString();
    const std::size_t size = std::min(utf8::length(letters), look.largestBoard);
    auto board = add(Sprite::require(fmt::format("gamePublic/image/spellwordboard{}.png", size)),
                     {.scale = kTileScale, .z = 3, .name = letters});
    board->add(greyText(letters),
               {.at = board->centre(), .scale = look.textScale, .z = 1, .tag = 1, .name = sound.asString()});
    tiles_.push_back({.board = board, .text = letters, .sound = lessonPath(sound)});
    return board;
}

// With a screen 640 wide, four tiles of 150 keep their size, but a spacing of 230 drops to (640 -
// 150) / 3, about 163. Five tiles of 160 would need 800, so they shrink by 0.8 to 128 and stand
// 128 apart, edge to edge.
void PhonicsLayer::dealTiles(float yPercent, float spacing) {
    float widest = 0;
    for (const Tile& tile : tiles_) widest = std::max(widest, tile.board->scaledSize().width * fitFactor());
    const auto count = static_cast<float>(tiles_.size());
    // Tiles that lay over each other would take each other's taps.
    const float shrink = std::min(visibleSize().width / (count * widest), 1.0F);
    for (const Tile& tile : tiles_) tile.board->setScale(kTileScale * shrink);
    const float steps = count - 1;
    // A single tile has no steps to divide by; it lands in the middle whatever the spacing.
    if (steps > 0) spacing = std::min(spacing, (visibleSize().width - widest * shrink) / steps);

    std::vector<Vec2> places;
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        places.push_back(percent(50, yPercent) + Vec2{(static_cast<float>(i) - steps / 2) * spacing, 0});
    }
    seedRandomFromMilliseconds();
    shuffleTwice(places);
    for (std::size_t i = 0; i < tiles_.size(); ++i) tiles_[i].board->setPosition(places[i]);
}

void PhonicsLayer::beginQuestion() {
    if (openingClip_.empty()) return playQuestionAudio();
    after(playClip(openingClip_, channel_), [this] { playQuestionAudio(); });
}

void PhonicsLayer::playQuestionAudio() {
    silenceModel();
    after(opensWithModel_ ? playClip(modelAudio_, channel_) : 0, [this] {
        allowTaps();
        canNextQuestion(true);
    });
}

void PhonicsLayer::silenceModel() {
    audio::stopEffects();
    if (channel_ == Channel::Music) audio::stopMusic();
}

void PhonicsLayer::onTouch(Vec2 point) {
    if (!touchAllowed_) return;
    if (!isReading() && picture_->boundingBox().contains(point)) {
        silenceModel();
        replayModel();
    } else if (spellFinished_) {
        tapMicrophone(point);
    } else {
        tapTile(point);
    }
}

// Tiles are matched by text, so two with the same letters can stand in for each other. After a
// wrong tap the end of the wiggle allows taps again; after a right one that is left to the derived
// class or to initRecordLayer.
void PhonicsLayer::tapTile(Vec2 point) {
    const auto tapped = std::find_if(tiles_.begin(), tiles_.end(),
                                     [point](const Tile& tile) { return tile.board->boundingBox().contains(point); });
    if (tapped == tiles_.end() || !wantedText()) return;

    touchAllowed_ = false;
    audio::stopEffects();
    soundTile(tapped->sound);
    if (tapped->text != *wantedText()) return tapped->board->run(act::sequence(wiggle(), [this] { allowTaps(); }));

    // The length is read and the board taken into placedTiles_ before the erase, which makes
    // `tapped` invalid.
    const float length = clipLength(tapped->sound);
    placedTiles_.emplace_back(tapped->board);
    tiles_.erase(tapped);
    placedTiles_.back()->setOpacity(0);
    fillGap(*placedTiles_.back(), length > 0 ? length : kSilentTileWait);
}

void PhonicsLayer::fadeMarker(Node& marker, float wait) {
    marker.run(act::sequence(act::delay(wait), act::fadeOut(kMarkerFadeTime)));
}

void PhonicsLayer::popUp(Node& node, const Pop& pop) {
    // Both scales are absolute, so a node that starts at scale 0 ends at the same size as others.
    // With a fit factor of 0.5 and a swell of 1.2 it reaches 0.6 and settles at 0.5.
    node.setVisible(true);
    node.run(act::sequence(act::scaleTo(pop.upTime, pop.swell * fitFactor()), act::scaleTo(pop.downTime, fitFactor())));
}

void PhonicsLayer::showWhole(const std::vector<Ref<Node>>& row, Label* readText) {
    for (const Tile& tile : std::exchange(tiles_, {})) tile.board->removeFromParent();
    for (const Ref<Node>& tile : std::exchange(placedTiles_, {})) tile->removeFromParent();
    for (const Ref<Node>& node : row) node->removeFromParent();
    after(playClip(modelAudio_, channel_), [this, readText] { finishedSpell(readText); });
}

void PhonicsLayer::finishedSpell(Label* readText) {
    spellFinished_ = true;
    initRecordLayer(readText);
}

void PhonicsLayer::initRecordLayer(Label* readText) {
    receiveRecordings(id_, *this);
    prepareReading(referenceText_, clipLength(modelAudio_));
    buildMicrophone({.microphoneY = kMicrophoneY, .haloLow = fitFactor(), .haloHigh = kHaloSwell * fitFactor()},
                    readText);
    // Taps may have been held since the last right tile; they open here, once the microphone is
    // there to take them.
    allowTaps();
    showRecodBtn();
}

}  // namespace zorbi
