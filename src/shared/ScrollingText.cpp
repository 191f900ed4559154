/*
 * Fits a text into a scroll view: the content grows with the text, and touch, bar and track come
 * only when it is taller than the view.
 */
#include "shared/ScrollingText.h"

#include <algorithm>

namespace zorbi {

void showScrollingText(ScrollView& view, Size size, const Ref<Label>& text) {
    // Never lower than the view, so a short text still hangs from the view's top edge.
    const float height = std::max(size.height, text->scaledSize().height);
    const bool scrolls = height > size.height;
    view.setSize(size);
    view.setContentSize({size.width, height});
    view.setTouchEnabled(scrolls);
    view.content().add(text, {.at = Vec2{size.width / 2, height}, .anchor = anchor::top});
    if (!scrolls) return;

    view.setBarAlwaysShown(true);
    const auto track = NinePatch::orEmpty("res/QJ_201802NewExercise/progress3.png", Rect{0, 15, 20, 559});
    track->setSize({view.barWidth() + 8, size.height});
    view.add(track, {.at = Vec2{size.width - view.barInset().x, size.height / 2}, .z = 1});
}

}  // namespace zorbi
