#include "homework/choice/SlotTable.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Random.h"
#include "shared/Shuffle.h"

namespace zorbi {

const SlotTable& listeningPictureSlots() {
    static const SlotTable slots = {
        {.options = {}, .headset = {50, 35.5}, .text = {50, 32}},
        {.options = {{74.1, 69.3}, {25.9, 69.3}}, .headset = {50, 35.5}, .text = {50, 50}},
        {.options = {{74.1, 75.3}, {25.9, 75.3}, {50, 50.2}}, .headset = {50, 18.7}, .text = {50, 32}},
        {.options = {{74.1, 75.3}, {25.9, 75.3}, {74.1, 50.2}, {25.9, 50.2}}, .headset = {50, 18.7}, .text = {50, 32}},
    };
    return slots;
}

SlotRow dealSlots(const SlotTable& table, std::size_t optionCount, Seeding seeding) {
    const auto found = std::find_if(table.begin(), table.end(), [optionCount](const SlotRow& row) {
        return optionCount == 0 || row.options.size() == optionCount;
    });
    if (found == table.end()) throw std::invalid_argument("no layout for " + std::to_string(optionCount) + " options");

    SlotRow row = *found;
    if (seeding == Seeding::Before) engine::seedRandomFromMilliseconds();
    shuffleTwice(row.options);
    if (seeding == Seeding::After) engine::seedRandomFromMilliseconds();
    return row;
}

}  // namespace zorbi
