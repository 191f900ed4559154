/*
 * Prepares and lays out a question with two possible answers. The data comes first, with the order
 * of the answers already drawn, and the buttons made from it are then placed and registered as
 * options.
 */
#include "QJ_201802NewExercise/BlankItem.h"

#include "QJ_201802NewExercise/Arrangements.h"
#include "app/PersonalApi.h"

namespace zorbi {

// The choices must hold at least two entries; further ones are ignored.
BlankItem::Blank BlankItem::drawBlank(const Value& sentence, const ValueList& choices, std::string right) {
    const auto order = paper::arrangeTwo(randomFraction());
    return {PersonalApi::labelComposing(sentence.asString()), choices.at(order[0]).asString(),
            choices.at(order[1]).asString(), std::move(right)};
}

void BlankItem::addBlank(const std::string& sentence, const Ref<OptionButton>& upper, const Ref<OptionButton>& lower) {
    Layer& column = *frame().fitLayer;
    const float x = column.centre().x;
    column.add(paper::sentenceLabel(sentence, 0.8F * column.width()),
               {.at = Vec2{x, column.height() - 903 + 53 * 0.3F * fitFactor()}, .anchor = anchor::top});

    constexpr float kBottom = paper::kBarHeight + 200;
    // The places are those of the middles. With both buttons 100 high, the lower is at kBottom +
    // 50 and the upper at kBottom + 210, which leaves the gap of 60.
    options().add(column.add(upper, {.at = Vec2{x, kBottom + lower->height() + 60 + upper->height() / 2}}));
    options().add(column.add(lower, {.at = Vec2{x, kBottom + lower->height() / 2}}));
}

}  // namespace zorbi
