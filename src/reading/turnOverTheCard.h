#pragma once

#include <string>
#include <vector>

#include "reading/Draws.h"
#include "reading/MemoryCard.h"
#include "reading/ReadingGame.h"

namespace zorbi {

/// The memory game: three levels of four, six and eight cards, which the child turns two at a time.
class turnOverTheCard final : public ReadingGame {
public:
    static Ref<Scene> createScene() { return sceneOf<turnOverTheCard>(); }
    /// Null when there are too few names for the last level, or a picture of the first is missing.
    static Ref<turnOverTheCard> create();

    turnOverTheCard();
    bool init();

private:
    struct Place {
        Vec2 position;
        float edgeOn;
    };

    void onEnterFinished() override { cardIn(); }
    void onExit() override;

    void analyzeJson(const std::string& path) { names_ = reading::readItemList(path); }
    std::vector<std::string> preloadedSounds() const;
    void initSpr();
    /// Lays out the level's places, row by row.
    void setVecPAndR();
    /// Deals the level. Throws `MissingPicture`.
    void createCard();
    void cardIn();
    void touched(Vec2 point);
    void compareString(MemoryCard& first, MemoryCard& second);
    void sealPair(MemoryCard& first, MemoryCard& second);
    void allRight();
    void nextLevel();

    std::vector<std::string> names_;
    reading::CardDealer dealer_;
    std::size_t level_ = 0;  ///< From 0.
    std::vector<Place> places_;
    std::vector<Ref<MemoryCard>> cards_;
    /// The card that lies face up and waits for its partner.
    MemoryCard* openCard_ = nullptr;
    /// Pairs whose seals have landed; the level ends with the last of them.
    std::size_t pairsSealed_ = 0;
};

}  // namespace zorbi
