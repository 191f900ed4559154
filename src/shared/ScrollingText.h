#pragma once

#include "shared/Screen.h"

namespace zorbi {

/// Gives `view` that size and hangs `text` from the middle of its top edge. A text that is taller than the view
/// scrolls, beside a bar that never hides and its track; set the bar's width first.
void showScrollingText(ScrollView& view, Size size, const Ref<Label>& text);

}  // namespace zorbi
