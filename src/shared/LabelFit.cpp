#include "shared/LabelFit.h"

#include <algorithm>

namespace zorbi {

float shrinkInto(Label& label, float width, float height) {
    constexpr double kScaleStep = 0.01;
    logDebug("高度超限制");
    // Two steps at least, so that an endless text neither vanishes nor turns upside down.
    float scale = std::max(height / std::max(label.height(), 1.0F), static_cast<float>(2 * kScaleStep));
    logDebug("ddd---{:f}", scale);
    while (scale < 1) {
        label.setWrapWidth(width / scale);
        if (label.height() * scale > height) break;
        scale = static_cast<float>(scale + kScaleStep);
    }
    scale = static_cast<float>(scale - kScaleStep);
    logDebug("ddd2---{:f}", scale);
    return scale;
}

}  // namespace zorbi
