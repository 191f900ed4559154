/*
 * Puts one of two displays on a board: a plate with a coin, a plus sign and the number, or a
 * notice on a plate stretched to fit. In both, the plate's z of 39 keeps it behind the contents at
 * 40.
 */
#include "result/CoinRow.h"

namespace zorbi {
namespace {

constexpr const char* kPlate = "coinBg.png";
constexpr Rect kPlateMiddle{100, 0, 110, 138};
constexpr float kPlateMargins = 100;
constexpr float kRowY = 25;
constexpr int kPlateZ = 39;
constexpr int kTextZ = 40;

Ref<Label> goldLabel(std::string text, const char* font) {
    return Label::create(std::move(text), {.font = font, .size = 60, .color = {255, 209, 49}});
}

}  // namespace

void addCoinRow(Node& board, int coins) {
    board.add(Sprite::fromSheet(kPlate), {.at = percent(50, kRowY), .z = kPlateZ});
    board.add(Sprite::fromSheet("coin.png"), {.at = percent(41.5F, kRowY), .z = kTextZ});
    board.add(goldLabel("+", "Arial"), {.at = percent(50, kRowY), .z = kTextZ});
    board.add(goldLabel(std::to_string(coins), "Arial Rounded Bold"),
              {.at = percent(56.5F, kRowY), .z = kTextZ, .name = "coins"});
}

void addWeeklyLimitNotice(Node& board) {
    // Made before its plate, which takes both position and width from it.
    const auto notice = board.add(goldLabel("本周金币已达上限500", "Arial"), {.at = percent(50, kRowY), .z = kTextZ});
    const auto plate =
        board.add(make<NinePatch>(frames::find(kPlate), kPlateMiddle), {.at = notice->position(), .z = kPlateZ});
    // A notice 500 wide gets a plate of 600, which leaves 50 on either side.
    plate->setSize({notice->width() + kPlateMargins, plate->height()});
}

}  // namespace zorbi
