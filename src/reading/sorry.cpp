/*
 * Shows a centred hint on a plain grey background, with a back button that tells the host the game
 * was not completed.
 */
#include "reading/sorry.h"

#include "interface/QJInterface.h"
#include "shared/TextTable.h"

namespace zorbi {
namespace {

constexpr int kCode = 1;

}  // namespace

sorry::sorry() {
    add(ColorLayer::create({234, 234, 234}));
    add(Label::create(tableText("hint"),
                      {.font = "Arial", .size = 80, .color = {146, 146, 146}, .align = Align::Centre}),
        {.at = percent(50, 50), .name = "notice"});
    addBackButton(Sprite::orEmpty("res/turnOverTheCard/back1.png"), Sprite::orEmpty("res/turnOverTheCard/back2.png"),
                  98);
}

void sorry::backCallBack() {
    // Comes before the report, so that a second tap on the button does not send it twice.
    disableBackButton();
    QJInterface::intensiveReadingComplete(kCode, false);
}

}  // namespace zorbi
