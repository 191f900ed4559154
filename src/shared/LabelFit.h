#pragma once

#include "shared/Screen.h"

namespace zorbi {

/// The largest scale, in steps from the one that surely fits, at which the label is no taller than `height` while it
/// wraps at `width` on screen. The label keeps the wrapping of the last step tried.
float shrinkInto(Label& label, float width, float height);

}  // namespace zorbi
