/*
 * Plays three levels, each going through the same steps: setVecPAndR() lays out the places,
 * createCard() stacks the cards at the entrance, cardIn() deals them and opens touch, and
 * allRight() sends them off before nextLevel() starts over. In between, touched() turns cards up
 * and hands every second one to compareString(), which seals the pair or turns both back. places_
 * and cards_ run in parallel, so index i means the same card in both. openCard_ and pairsSealed_
 * carry the state between taps.
 */
#include "reading/turnOverTheCard.h"

#include <algorithm>
#include <array>

#include "app/ErrorText.h"
#include "shared/Clips.h"

namespace zorbi {
namespace {

constexpr int kCode = 2;

constexpr auto kCardsOutSound = "res/turnOverTheCard/allcardout.mp3";
constexpr auto kCardInSound = "res/turnOverTheCard/cardin.wav";
constexpr auto kTurnBackSound = "res/turnOverTheCard/cardTurnBack.wav";
constexpr auto kClickSound = "res/turnOverTheCard/clickcard.wav";
constexpr auto kSealSound = "res/turnOverTheCard/seal.wav";
constexpr auto kWrongSound = "res/turnOverTheCard/wrong.mp3";

// Only x is turned into a position through percent(); edgeOn is handed to the card as it stands.
struct Column {
    float x;
    float edgeOn;
};

// Places are in percent of the visible size. A level has two rows, and so as many pairs as columns.
const std::array<std::vector<Column>, 3> kLevels{{
    {{30, 67}, {70, 113}},
    {{20, 58}, {50, 90}, {80, 122}},
    {{14, 53}, {38, 76}, {62, 104}, {86, 127}},
}};
constexpr std::array kRows{69.0F, 27.0F};
// Both points lie outside the visible area: cards come in from beyond the upper left corner and
// leave past the lower right one.
constexpr Vec2 kEntrance{-13, 120};
constexpr Vec2 kExit{113, -20};

constexpr float kDealInterval = 0.16F;
constexpr float kLeaveInterval = 0.06F;
/// From the second tap: the card's turn, and a moment to see both pictures.
constexpr float kVerdictDelay = 0.64F;
constexpr float kWordDelay = 0.76F;
/// The seals come down this long before the word has ended.
constexpr float kSealLead = 0.2F;

}  // namespace

Ref<turnOverTheCard> turnOverTheCard::create() { return makeGuarded<turnOverTheCard>({"turnOverTheCard.cpp", "init"}); }

turnOverTheCard::turnOverTheCard() : ReadingGame(kCode, reading::kItemFolder) {}

bool turnOverTheCard::init() {
    analyzeJson(data().dataFile());
    // The last level has four columns and so four pairs, which takes at least four names. Checking
    // it here keeps a short list from failing in the middle of the game.
    if (names_.size() < kLevels.back().size()) return false;
    dealer_ = reading::CardDealer(names_);
    std::ranges::for_each(preloadedSounds(), audio::preloadEffect);
    // Must precede initSpr(), because createCard() takes the number of pairs and each card's
    // edgeOn from places_.
    setVecPAndR();
    initSpr();
    listen({.began = [this](const Touch& touch) {
        touched(touch.location);
        return false;
    }});
    return true;
}

void turnOverTheCard::onExit() {
    std::ranges::for_each(preloadedSounds(), audio::unloadEffect);
    ReadingGame::onExit();
}

// Used for both loading and unloading, so the two lists match as long as names_ does not change in
// between.
std::vector<std::string> turnOverTheCard::preloadedSounds() const {
    std::vector<std::string> sounds;
    for (const std::string& name : names_) sounds.push_back(data().audioOf(name));
    sounds.insert(sounds.end(), {kCardsOutSound, kCardInSound, kClickSound, kSealSound, kWrongSound});
    return sounds;
}

void turnOverTheCard::initSpr() {
    addBackButton();
    createCard();
}

void turnOverTheCard::setVecPAndR() {
    places_.clear();
    for (const float y : kRows) {
        for (const Column& column : kLevels[level_]) places_.push_back({percent(column.x, y), column.edgeOn});
    }
}

// The first level has 2 × 2 = 4 places and asks the dealer for 2 pairs. The old cards can be
// dropped because openCard_, which points into cards_, was emptied by the tap that completed the
// last pair.
void turnOverTheCard::createCard() {
    cards_.clear();
    pairsSealed_ = 0;
    for (const std::string& name : dealer_.toCreateNameOrder(places_.size() / 2)) {
        const std::size_t index = cards_.size();
        // Partners share a node name, by which a script finds them whatever the deal.
        const auto pair = std::ranges::find(dealer_.levelNames(), name) - dealer_.levelNames().begin();
        cards_.push_back(add(make<MemoryCard>(name, data().file(name), places_[index].edgeOn),
                             {.at = percent(kEntrance),
                              .scale = fit(),
                              .z = 1,
                              .tag = 100 + static_cast<int>(index),
                              .name = fmt::format("pair{}", pair + 1)}));
    }
}

void turnOverTheCard::cardIn() {
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        // The waits before and after a card's move add up to the same time for every card, so all
        // turn down together. With four cards that is 3 × 0.16 + 0.3 + 1 = 1.78 seconds, whether a
        // card came first or last. One callback, that of card 0, is therefore enough to open
        // touch.
        const auto cardsBefore = static_cast<float>(i);
        const auto cardsAfter = static_cast<float>(cards_.size() - i - 1);
        cards_[i]->run(act::sequence(act::delay(cardsBefore * kDealInterval), act::moveTo(0.3F, places_[i].position),
                                     callPlayEffect(kCardInSound), act::delay(cardsAfter * kDealInterval + 1),
                                     callPlayEffect(kTurnBackSound), cards_[i]->turnDown(0.15F), [this, i] {
                                         if (i == 0) openTouch();
                                     }));
    }
}

void turnOverTheCard::touched(Vec2 point) {
    const auto chosen = std::ranges::find_if(
        cards_, [point](const auto& card) { return card->boundingBox().contains(point) && card->canBeTurned(); });
    if (chosen == cards_.end()) return;

    // Touch is closed only until this card has turned up. The verdict on a pair runs on after
    // that, so the child can already open the next card.
    closeTouch();
    MemoryCard& card = **chosen;
    card.run(act::sequence(callPlayEffect(kClickSound), card.turnUp(), [this] { openTouch(); }));
    if (openCard_) {
        // openCard_ is emptied before the comparison, so the next tap starts a new pair instead of
        // being compared with a card already judged.
        compareString(*std::exchange(openCard_, nullptr), card);
    } else {
        openCard_ = &card;
    }
}

// Both cards wait out kVerdictDelay alongside the second card's turn, which runs as a separate
// action. The wrong sound hangs on one of them so that it plays once.
void turnOverTheCard::compareString(MemoryCard& first, MemoryCard& second) {
    if (first.item() == second.item()) return sealPair(first, second);
    first.run(act::sequence(act::delay(kVerdictDelay), first.turnDown(0.12F)));
    second.run(act::sequence(act::delay(kVerdictDelay), callPlayEffect(kWrongSound), second.turnDown(0.12F)));
}

void turnOverTheCard::sealPair(MemoryCard& first, MemoryCard& second) {
    const std::string word = data().audioOf(second.item());
    // A word of 1.2 seconds gives 1.0, and both seals start at 0.76 + 1.0 = 1.76 seconds. The
    // lower bound of 0 covers clips shorter than the lead.
    const float wordTime = std::max(0.0F, clipLength(word) - kSealLead);

    for (MemoryCard* card : {&first, &second}) {
        // The cards are at their largest after 0.64 + 0.12 = 0.76 seconds, just as the word
        // begins.
        card->run(act::sequence(act::delay(kVerdictDelay), act::scaleTo(0.12F, 1.3F), act::scaleTo(0.24F, 1)));
    }
    first.run(act::sequence(act::delay(kWordDelay + wordTime), first.stamp()));
    second.run(act::sequence(act::delay(kWordDelay), callPlayEffect(word), act::delay(wordTime),
                             callPlayEffect(kSealSound), second.stamp(), act::delay(0.5F), [this] {
                                 // Not pairs found: a quick child finds the next pair before this one is sealed, and
                                 // a longer word can keep an earlier pair from being sealed before the last one.
                                 if (++pairsSealed_ == cards_.size() / 2) allRight();
                             }));
}

void turnOverTheCard::allRight() {
    closeTouch();
    audio::playEffect(kCardsOutSound);
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        // The last card leaves first and card 0 last. With four cards, card 0 waits 3 × 0.06 =
        // 0.18 seconds, so its callback comes after the others have gone and can start the next
        // level.
        const auto cardsAfter = static_cast<float>(cards_.size() - i - 1);
        cards_[i]->run(act::sequence(act::delay(cardsAfter * kLeaveInterval), act::moveTo(0.25F, percent(kExit)),
                                     act::removeSelf(), [this, i] {
                                         if (i == 0) nextLevel();
                                     }));
    }
}

void turnOverTheCard::nextLevel() {
    if (level_ + 1 == kLevels.size()) return finish();
    ++level_;
    setVecPAndR();
    // A missing picture in the first level makes create() return null; in a later one the game is
    // already on screen and has to be left with an error.
    try {
        createCard();
    } catch (const MissingPicture&) {
        return leaveWithError("Sprite create failed!");
    }
    cardIn();
}

}  // namespace zorbi
