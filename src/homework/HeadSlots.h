#pragma once

#include <vector>

#include "shared/Screen.h"

namespace zorbi {

/// The heights, in percent, of the two rows in which four to six heads stand.
struct HeadRows {
    float upper = 45.2F;
    float lower = 30.7F;
};

/// Where that many speakers' heads stand, in list order, in the page's points. Empty for none and for more than six.
std::vector<Vec2> headSlots(std::size_t heads, HeadRows rows = {});

}  // namespace zorbi
