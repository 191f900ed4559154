/*
 * Pins how random draws become places and letters. The arrangements take the draw as an argument,
 * so they are checked exactly at chosen values; the tile letters draw for themselves and are
 * checked over many rounds.
 */
#include "QJ_201802NewExercise/Arrangements.h"

#include <set>

#include "support/PaperStage.h"

namespace zorbi {
namespace {

using namespace testing;
using namespace testing_support;

// The limit itself belongs to the unchanged order: 0.599 swaps, 0.6 does not.
TEST(Arrangements, TwoOptionsChangePlacesSixTimesInTen) {
    EXPECT_THAT(paper::arrangeTwo(0.599), ElementsAre(1, 0));
    EXPECT_THAT(paper::arrangeTwo(0.6), ElementsAre(0, 1));
}

TEST(Arrangements, FourPicturesKeepTheirArrangementsAndTheRightOneToColourVisitsEverySlot) {
    const std::vector<double> draws{0, 0.25, 0.5, 0.9999999999};
    // Kept as they have always been: the second picture is never shown top left.
    const std::vector<paper::Arrangement> pictures{{0, 3, 1, 2}, {2, 3, 1, 0}, {3, 1, 0, 2}, {2, 0, 3, 1}};
    for (std::size_t k = 0; k < draws.size(); ++k) {
        EXPECT_EQ(paper::arrangePictures(4, draws[k]), pictures[k]);
        EXPECT_THAT(paper::arrangeColouring(4, draws[k]), UnorderedElementsAre(0, 1, 2, 3));
        EXPECT_EQ(paper::arrangeColouring(4, draws[k]).at(k), 0U);
        // With two pictures the four draws put the right one in slots 0, 1, 0 and 1.
        EXPECT_EQ(paper::arrangeColouring(2, draws[k]).at(k % 2), 0U);
    }
}

TEST(Arrangements, TheWrongLetterIsAnyButTheFirstMissingOne) {
    std::set<std::string> wrong;
    for (int draw = 0; draw < 2000; ++draw) {
        auto letters = paper::drawTileLetters({"a"}, true);
        // Exactly one "a" must go, which also proves that the wrong letter is not another "a".
        ASSERT_EQ(std::erase(letters, "a"), 1U);
        wrong.insert(letters.at(0));
    }
    EXPECT_EQ(wrong.size(), 25U);
    EXPECT_EQ(*wrong.rbegin(), "z");
}

}  // namespace
}  // namespace zorbi
