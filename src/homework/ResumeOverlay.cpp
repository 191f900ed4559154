/*
 * Builds the whole question in its constructor: a dark layer, a board that names the item reached,
 * and a menu with two choices. It keeps no state, and what a tap leads to is left wholly to the
 * two callbacks.
 */
#include "homework/ResumeOverlay.h"

#include "shared/FileNames.h"
#include "shared/TextTable.h"

namespace zorbi {
namespace {

constexpr Color kGrey{141, 141, 141};
constexpr Color kOrange{253, 137, 0};

Ref<Label> label(std::string text, float size, Color color) {
    return Label::create(std::move(text), {.font = res::kHelveticaFont, .size = size, .color = color});
}

}  // namespace

ResumeOverlay::ResumeOverlay(int itemNumber, std::function<void()> onContinue, std::function<void()> onRestart)
    : ColorLayer(kBlack.withAlpha(200)) {
    swallowTouches();

    const auto board = add(Sprite::orEmpty("gamePublic/image/continue.png"),
                           {.at = percent(50, 55), .scale = fitFactor(), .name = "cboard"});
    // Turns shares of the board's size into points of its own space: on a board 600 wide, x = 0.25
    // gives 150.
    const auto onBoard = [size = board->size()](float x, float y) { return Vec2{size.width * x, size.height * y}; };
    board->add(label(tableText("iscontinue"), 55, kBlack), {.at = onBoard(0.5F, 0.77F)});
    board->add(label(tableText("lasttime") + std::to_string(itemNumber) + tableText("lasttime2"), 44, kOrange),
               {.at = board->centre(), .name = "label4"});

    const auto menu = board->add(Menu::create());
    // The key picks the button's text, stands in for it when the table has none, and names the
    // menu item.
    const auto addChoice = [&](const char* key, Color color, float x, std::function<void()> chosen) {
        // A button without a text would have no size, and could not be tapped.
        const std::string title = tableText(key).empty() ? key : tableText(key);
        menu->add(MenuItem::withLabel(label(title, 44, color), std::move(chosen)),
                  {.at = onBoard(x, 0.13F), .name = key});
    };
    addChoice("restart", kGrey, 0.25F, std::move(onRestart));
    addChoice("continue", kOrange, 0.75F, std::move(onContinue));
}

}  // namespace zorbi
