/*
 * Checks the computed positions of boards, slots, prompts and letters against numbers worked out
 * for small round screen sizes. Each function takes a count or a list of widths plus the screen
 * size and returns points in order.
 */
#include "homework/spelling/TileLayout.h"

#include <gmock/gmock.h>

namespace {

using namespace zorbi::tileLayout;
using Points = std::vector<Vec2>;

/// Points read as tenths of a percent.
constexpr Size kScreen{1000, 1000};

// `expected` must reach to the last point, so a test that looks only at the tail from `from` on
// still fixes the total count.
void expectAt(const Points& points, const Points& expected, std::size_t from = 0) {
    ASSERT_EQ(points.size(), from + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Vec2 point = points[from + i];
        EXPECT_LT(point.distanceTo(expected[i]), 0.01) << from + i << " is at " << point.x << ", " << point.y;
    }
}

TEST(TileLayout, WordBoardsFillRowsOfThreeAndCentreTheLast) {
    expectAt(wordBoards(2, kScreen), {{320, 352}, {680, 352}});
    expectAt(wordSlots(2, kScreen), {{320, 444}, {680, 444}});
    expectAt(wordBoards(4, kScreen), {{200, 352}, {500, 352}, {800, 352}, {500, 282}});
    expectAt(wordBoards(11, kScreen), {{800, 212}, {350, 142}, {650, 142}}, 8);
}

TEST(TileLayout, PromptRowsStartUnderTheFirstUnlessTheyWouldLeaveTheScreen) {
    // Words stand 25 apart: 500 of width and three gaps make 575, so the row starts at 212.5 and
    // the first centre is 262.5. A sixth word starts at the left edge of the first row, 200 + 30 =
    // 230. In the last case 825 from 400 on would pass 1000, so that row is centred instead.
    expectAt(promptWords({100, 200, 100, 100}, kScreen), {{262.5, 475}, {437.5, 475}, {612.5, 475}, {737.5, 475}});
    expectAt(promptWords({100, 100, 100, 100, 100, 60}, kScreen), {{750, 553}, {230, 433}}, 4);
    expectAt(promptWords(std::vector<float>(11, 100), kScreen), {{750, 475}, {250, 355}}, 9);
    expectAt(promptWords({20, 20, 20, 20, 20, 400, 400}, kScreen), {{287.5, 433}, {712.5, 433}}, 5);
}

TEST(TileLayout, ALetterRowShrinksOnlyWhenItIsTooWide) {
    expectAt(letterRow({40, 60}, kScreen).positions, {{467, 447}, {523, 447}});
    // Only the letters shrink, not the gap of 6: 491 + 6 + 491 = 988, which leaves 6 on either
    // side.
    const LetterRow wide = letterRow({982, 982}, kScreen);
    EXPECT_FLOAT_EQ(wide.scale, 0.5);
    expectAt(wide.positions, {{251.5, 447}, {748.5, 447}});
}

TEST(TileLayout, LetterBoardsStandInRowsOfSixAndAllStayWithinReach) {
    constexpr Size kSevenSteps{700, 1000};
    expectAt(letterBoards(1, kSevenSteps), {{280, 328}, {420, 328}});
    expectAt(letterBoards(3, kSevenSteps), {{250, 328}, {350, 328}, {450, 328}});
    expectAt(letterBoards(7, kSevenSteps), {{600, 375}, {100, 296}}, 5);
    expectAt(letterBoards(13, kSevenSteps), {{600, 296}, {100, 216}}, 11);
    // The first two rows hold 12 boards and the third takes the other 9, at 700 / 10 = 70 apart,
    // so the last one stands at 630.
    expectAt(letterBoards(21, kSevenSteps), {{560, 216}, {630, 216}}, 19);
}

}  // namespace
