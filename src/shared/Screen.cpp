/*
 * Compares the frame's shape with a design's, width over height, to give layouts their scale
 * factors.
 */
#include "shared/Screen.h"

#include <algorithm>

namespace zorbi {

float aspectFactor(Size design) {
    const Size frame = Director::get().frameSize();
    return (frame.width / frame.height) / (design.width / design.height);
}

float fitFactor(Size design) { return std::min(1.0F, aspectFactor(design)); }

}  // namespace zorbi
