/*
 * Turns a number of heads into positions, using a table whose entry at index n - 1 holds the
 * columns for n heads.
 */
#include "homework/HeadSlots.h"

#include <array>

namespace zorbi {
namespace {

constexpr float kSingleRow = 39.1F;

struct Columns {
    std::vector<float> upper;
    std::vector<float> lower;
};

const std::array<Columns, 6> kColumns = {{
    {.upper = {50}},
    {.upper = {30.6F, 69.4F}},
    {.upper = {19.4F, 50, 80.1F}},
    {.upper = {30.6F, 69.4F}, .lower = {30.6F, 69.4F}},
    {.upper = {21, 50, 79}, .lower = {35.5F, 64.5F}},
    {.upper = {21, 50, 79}, .lower = {21, 50, 79}},
}};

}  // namespace

std::vector<Vec2> headSlots(std::size_t heads, HeadRows rows) {
    // Zero must be refused before the subtraction below, which would wrap round to a huge index.
    if (heads == 0 || heads > kColumns.size()) return {};
    const Columns& columns = kColumns.at(heads - 1);
    std::vector<Vec2> slots;
    // Five heads give three slots at height 45.2 and then two at 30.7; three heads stand at 39.1.
    for (const float x : columns.upper) slots.push_back(percent(x, columns.lower.empty() ? kSingleRow : rows.upper));
    for (const float x : columns.lower) slots.push_back(percent(x, rows.lower));
    return slots;
}

}  // namespace zorbi
