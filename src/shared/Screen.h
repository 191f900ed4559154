#pragma once

// The engine under its short names, and the little that every screen's layout is built on.

#include "engine/Engine.h"

namespace zorbi {

using namespace engine;

inline constexpr Size kPortraitDesign{1080, 1920};
inline constexpr Size kLandscapeDesign{1920, 1280};

/// The ground and the lettering of most screens.
inline constexpr Color kOffWhite{248, 248, 248};
inline constexpr Color kTextGrey{96, 96, 96};

/// How wide the frame is compared with the design's shape: 0.8 on a 9:20 phone, 1.33 on a 3:4 tablet.
float aspectFactor(Size design = kPortraitDesign);
/// The aspect factor, at most 1: what pictures are scaled by so that they fit a narrow screen.
float fitFactor(Size design = kPortraitDesign);

}  // namespace zorbi
