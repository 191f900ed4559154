#pragma once

#include <optional>

namespace zorbi {

/// The coins that a run is worth. The bonus factor counts in model 1 alone, where the sum is halved.
int coinsFor(int stars, int model, float bonusFactor);

/// A medal, as the result screen and the share card show it.
struct Medal {
    const char* frame;
    const char* wordFrame;
    const char* praise;
    const char* cardPicture;
};

/// Gold from 90 % of the stars, silver from 60 %, else copper. None when no star was possible and none earned.
std::optional<Medal> medalFor(int earned, int possible);

}  // namespace zorbi
