#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Geometry.h"

namespace zorbi {

/// Where things stand for one number of options, in percent of the visible size.
struct SlotRow {
    std::vector<engine::Vec2> options;
    engine::Vec2 headset;
    engine::Vec2 text;
};
using SlotTable = std::vector<SlotRow>;

/// Two to four pictures above a line of text and the headset.
const SlotTable& listeningPictureSlots();

/// Whether the generator is seeded from the clock before the shuffle or only after it.
enum class Seeding { Before, After };

/// The row for that many options, with its slots shuffled. Throws when the table has none, except that a question
/// without options takes the first row.
SlotRow dealSlots(const SlotTable& table, std::size_t optionCount, Seeding seeding = Seeding::Before);

}  // namespace zorbi
