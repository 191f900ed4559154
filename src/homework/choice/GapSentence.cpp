/*
 * Gives the gap questions their board slots and a sentence label that is wrapped first and then
 * limited in height.
 */
#include "homework/choice/GapSentence.h"

#include "app/PersonalApi.h"
#include "homework/QJ_HWBaseLayer.h"
#include "homework/choice/OptionBoard.h"

namespace zorbi {

const SlotTable& gapFillSlots() {
    static const SlotTable slots = {
        {.options = {{50, 32.8}, {50, 22.4}}},
        {.options = {{50, 34.6}, {50, 24.2}, {50, 14}}},
    };
    return slots;
}

Ref<Label> sentenceLabel(const std::string& text, float heightLimit) {
    const float width = 0.85F * visibleSize().width;
    auto label = Label::create(PersonalApi::labelComposing(text), choiceTextStyle(Align::Left));
    wrapAt(*label, width);
    // Wrapping adds lines, so the height can only be judged after it. On a screen 1000 wide the
    // lines end at 850.
    QJ_HWBaseLayer::setLabelHeightLimit(*label, width, heightLimit);
    return label;
}

void wrapAt(Label& label, float width) {
    // A narrower label is left without a wrap width.
    if (label.width() > width) label.setWrapWidth(width);
}

}  // namespace zorbi
