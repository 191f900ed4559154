/*
 * Builds the overlay in its constructor and then listens to touches itself. The visible confirm
 * text and the tappable menu item are separate nodes at the same place. The layer doesn't remove
 * itself: confirming and withdrawing only run the two callbacks, so whoever added it has to take
 * it away.
 */
#include "homework/CloseLayer.h"

#include "shared/FileNames.h"

namespace zorbi {

CloseLayer::CloseLayer(std::function<void()> onConfirm, std::function<void()> onWithdraw)
    : ColorLayer(kBlack.withAlpha(220)) {
    const Node* board =
        add(Sprite::orEmpty("gamePublic/image/close_tx.png"), {.at = percent(50, 50), .name = "closeTX"});

    const Vec2 confirmPlace = percent(50, 35.5F);
    add(Label::create("继续退出", {.font = res::kSystemFont, .size = 55}), {.at = confirmPlace, .z = 1});
    // A longer, unseen text gives the tap area.
    const auto area = Label::create("你确定会继续退出的吗？", {.font = res::kSystemFont, .size = 65});
    area->setVisible(false);
    add(Menu::create(), {.z = 1})
        ->add(MenuItem::withLabel(area, std::move(onConfirm)), {.at = confirmPlace, .name = "confirmClose"});

    // The plain pointer to the board stays valid because the board is a child of this layer.
    const auto ended = [this, board, onWithdraw = std::move(onWithdraw)](const Touch& touch) {
        if (board->boundingBox().contains(toLocal(touch.location))) {
            logDebug("点中白色板子无效触摸");
        } else {
            onWithdraw();
        }
    };
    listenToTouches({.began = [](const Touch&) { return true; }, .ended = ended, .swallows = true});
}

}  // namespace zorbi
