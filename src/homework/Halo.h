#pragma once

#include "shared/Screen.h"

namespace zorbi {

/// Shows a light and lets it breathe for ever: it fades in while it grows to `large` and out while it shrinks to
/// `small`. Whatever the light was doing stops.
inline void pulseHalo(Node& light, float small = 0.8F, float large = 0.9F, float halfPeriod = 0.6F) {
    light.stopActions();
    light.setScale(small);
    light.setOpacity(0);
    light.setVisible(true);
    light.run(act::forever(act::sequence(act::together(act::scaleTo(halfPeriod, large), act::fadeIn(halfPeriod)),
                                         act::together(act::scaleTo(halfPeriod, small), act::fadeOut(halfPeriod)))));
}

}  // namespace zorbi
