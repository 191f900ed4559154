#pragma once

#include "engine/core/Random.h"

namespace zorbi {

/// How options and tiles are dealt their places. One pass would be as fair, but a seed would then give another deal.
template <class List>
void shuffleTwice(List& places) {
    engine::shuffleList(places);
    engine::shuffleList(places);
}

}  // namespace zorbi
