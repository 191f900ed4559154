#pragma once

#include <string>

#include "shared/Screen.h"

// What the read-aloud kinds have in common on screen.

namespace zorbi {

inline constexpr Vec2 kReadTextPlace{50, 49.5};
/// In percent of the height.
inline constexpr float kMicrophoneUnderText = 30.7F;
inline constexpr float kHaloSwell = 1.2F;

/// The text to read, in centred lines of 36 characters.
Ref<Label> makeReadText(const std::string& text, float fontSize = 60);

}  // namespace zorbi
