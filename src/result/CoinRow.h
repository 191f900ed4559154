#pragma once

#include "shared/Screen.h"

// The plate under the star counter, in its two forms.

namespace zorbi {

void addCoinRow(Node& board, int coins);
void addWeeklyLimitNotice(Node& board);

}  // namespace zorbi
