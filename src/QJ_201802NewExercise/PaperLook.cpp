/*
 * Supplies the sizes, pictures and labels that the paper's screens share. Column widths and
 * sentence labels follow fitFactor, so a change there moves them together.
 */
#include "QJ_201802NewExercise/PaperLook.h"

#include <algorithm>

#include "QJ_201802NewExercise/PaperData.h"
#include "shared/LabelFit.h"

namespace zorbi {

namespace paper {

float fitWidth() { return kPortraitDesign.width * fitFactor(); }

Vec2 fitPoint(float x, float y) { return {fitWidth() * x, visibleSize().height * y}; }

// On a card of 640 by 460, {50, 80} gives the point (320, 368).
Vec2 pointOf(const Node& node, Vec2 percentages) {
    return {node.width() * percentages.x / 100, node.height() * percentages.y / 100};
}

Ref<Sprite> fixedPicture(const std::string& name) { return Sprite::require(fixedFile(name)); }

Ref<Sprite> namedPicture(const std::string& path, const ErrorSite& site) {
    auto picture = Sprite::create(path);
    if (!picture) throw SetupError(site, path + " not found");
    return picture;
}

Ref<NinePatch> screenBorder() {
    auto border = NinePatch::orEmpty(fixedFile("gframe.png"));
    border->setSize(visibleSize());
    border->setPosition(visibleSize().centre());
    return border;
}

Ref<Label> sentenceLabel(const std::string& text, float maxWidth, TextStyle style) {
    auto label = Label::create(text, std::move(style));
    // With a limit of 600, a label 400 wide keeps 400 and one 900 wide wraps at 600. The limit
    // counts before the scale is applied below.
    label->setWrapWidth(std::min(label->width(), maxWidth));
    label->setLineHeight(label->lineHeight() + 10);
    label->setScale(fitFactor());
    return label;
}

void setLabelHeightLimit(Label& label, float width, float maxHeight) {
    // Compares the height as shown, after scaling; a label that fits keeps its scale and wrapping.
    if (label.scaledSize().height > maxHeight) label.setScale(shrinkInto(label, width, maxHeight));
}

}  // namespace paper

}  // namespace zorbi
