/*
 * Plays the pair-finding game through its levels of two, three and four pairs, and checks the
 * dealer that picks the names. The fixture opens the game before each test body; its helpers wait
 * for the deal and then turn cards found by pair number and place. Each turn spends 0.26 s after
 * its tap, so expected times measured from a tap must count that in.
 */
#include <set>

#include "reading/Draws.h"
#include "reading/GameData.h"
#include "reading/GameStage.h"
#include "reading/MemoryCard.h"

namespace {

using namespace testing_support;
using namespace zorbi;
using testing::ElementsAre;

const std::vector<std::string> kNames{"a.png", "b.png", "c.png", "d.png"};

class MemoryCards : public GameStage {
public:
    MemoryCards() { open(gameId::kMemoryCards, R"(["a.png", "b.png", "c.png", "d.png"])", kNames); }

    MemoryCard& card(int pair, int which) {
        return dynamic_cast<MemoryCard&>(child.waitFor(fmt::format("pair{}#{}", pair, which)));
    }
    // The card's node has faded out when its face shows, so an opacity of 0 means face up.
    static bool isFaceUp(const Node& node) { return node.opacity() == 0; }

    void waitForTheDeal() {
        timeUntilPlayed("cardTurnBack.wav");
        // The sound marks the start of the turn, and taps count only once the cards lie face down.
        child.wait(0.35);
    }

    /// As fast as the game lets a child.
    void turn(const Node& node) {
        child.tap(node);
        child.wait(0.26);
    }

    void findPairs(int count) {
        waitForTheDeal();
        for (int pair = 1; pair <= count; ++pair) {
            turn(card(pair, 1));
            turn(card(pair, 2));
        }
    }
};

TEST_F(MemoryCards, AQuickChildClearsEachLevelOnceAndOnlyAfterItsLastPair) {
    for (int level = 1; level <= 3; ++level) {
        findPairs(level + 1);
        // Since the last tap, the word starts after 0.76 s, its 1 s clip takes up 0.8 s, the seal
        // 0.24 s and the level's end 0.5 s: 2.3 s in all.
        EXPECT_NEAR(0.26 + timeUntilPlayed("allcardout.mp3"), 0.76 + 0.8 + 0.24 + 0.5, kSlack);
    }
    // The last level's eight cards give 7 gaps of 0.06 s.
    EXPECT_NEAR(waitForHost(), 7 * 0.06 + 0.25, kSlack);
    child.wait(5);
    EXPECT_EQ(timesPlayed("allcardout.mp3"), 3);
    EXPECT_EQ(timesPlayed("cardin.wav"), 4 + 6 + 8);
    EXPECT_EQ(timesPlayed("seal.wav"), 2 + 3 + 4);
    EXPECT_THAT(outcomes(), ElementsAre(kFinished));
}

TEST_F(MemoryCards, ALevelWaitsForTheSealOfALongerWordFoundJustBeforeItsLastPair) {
    waitForTheDeal();
    const std::string longWord = reading::wordOf(card(1, 1).item()) + ".mp3";
    scratch.write(folderOf(gameId::kMemoryCards) + longWord, "");
    host.clipLengths["/" + longWord] = 3;
    // Three turns of 0.26 s make the 0.78 below. The second pair alone would end the level 0.52 +
    // 2.3 = 2.82 s after the first pair's second tap; the 3 s word holds it until 4.3 s.
    turn(card(1, 1));
    turn(card(1, 2));
    turn(card(2, 1));
    turn(card(2, 2));
    // The first pair's seals land 0.76 + 2.8 + 0.24 s after its second tap, and the level ends 0.5 s later.
    EXPECT_NEAR(0.78 + timeUntilPlayed("allcardout.mp3"), 3.8 + 0.5, kSlack);
    EXPECT_EQ(child.waitFor("pair1#1 > seal.png").opacity(), 255);
    child.wait(5);
    EXPECT_EQ(timesPlayed("allcardout.mp3"), 1);
}

TEST_F(MemoryCards, CardsArriveFaceUpAndCannotBeTurnedUntilTheyLieFaceDown) {
    child.wait(1);
    EXPECT_TRUE(isFaceUp(card(1, 1)));
    child.tap(card(1, 1));
    EXPECT_NEAR(1 + timeUntilPlayed("cardTurnBack.wav"), 3 * 0.16 + 1.3, kSlack);
    child.wait(0.2);
    EXPECT_FALSE(isFaceUp(card(1, 1)));
    child.tap(card(1, 1));
    child.wait(1);
    EXPECT_EQ(timesPlayed("clickcard.wav"), 0);
}

TEST_F(MemoryCards, AWrongPairTurnsBackWhileTheChildGoesOnAndAFoundOneStays) {
    waitForTheDeal();
    turn(card(1, 1));
    // Tapping the open card again gives no click and no pair. The next card makes the wrong pair,
    // and the one after opens a new pair while those two turn back.
    turn(card(1, 1));
    turn(card(2, 1));
    turn(card(2, 2));
    child.wait(0.5);
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    EXPECT_FALSE(isFaceUp(card(1, 1)));
    EXPECT_FALSE(isFaceUp(card(2, 1)));

    turn(card(2, 1));
    EXPECT_NEAR(0.26 + timeUntilPlayed("/" + card(2, 1).item().substr(0, 1) + ".mp3"), 0.76, kSlack);
    child.wait(5);
    turn(card(2, 2));
    EXPECT_EQ(timesPlayed("clickcard.wav"), 4);
    EXPECT_EQ(timesPlayed("allcardout.mp3"), 0);
    EXPECT_EQ(child.waitFor("pair2#1 > seal.png").opacity(), 255);
    EXPECT_EQ(child.waitFor("pair2#2 > seal.png").opacity(), 255);
}

TEST_F(MemoryCards, AMissingPictureOfALaterLevelIsAnError) {
    // The first level is already dealt, so the spoiled files are met only when the second one is.
    for (const std::string& name : kNames) scratch.write(folderOf(gameId::kMemoryCards) + name, "no picture");
    findPairs(2);
    waitForHost();
    EXPECT_EQ(errorBox(), "Sprite create failed!");
    EXPECT_THAT(outcomes(), ElementsAre(kLeft));
}

TEST(CardDealer, DealsEachNameOfALevelTwiceAndUnseenNamesFirst) {
    for (int round = 0; round < 50; ++round) {
        reading::CardDealer dealer(kNames);
        std::set<std::string> seen;
        for (const std::size_t pairs : {2U, 3U, 4U}) {
            const auto deck = dealer.toCreateNameOrder(pairs);
            ASSERT_EQ(deck.size(), 2 * pairs);
            for (const std::string& name : deck) EXPECT_EQ(std::ranges::count(deck, name), 2);
            seen.insert(deck.begin(), deck.end());
            // Two names come first, then the two unseen ones with one repeat, then all four, so 2,
            // 4 and 4 have been seen. The same dealer must serve the whole round for this to hold.
            EXPECT_EQ(seen.size(), pairs == 2 ? 2U : 4U);
        }
    }
}

}  // namespace
