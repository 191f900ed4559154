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

/// Whatever the light was doing or waiting for stops, and it fades away.
inline void fadeHalo(Node& light, float seconds) {
    light.stopActions();
    light.run(act::sequence(act::fadeOut(seconds), act::hide()));
}

/// The same at once.
inline void putOutHalo(Node& light) {
    light.stopActions();
    light.setVisible(false);
}

}  // namespace zorbi
