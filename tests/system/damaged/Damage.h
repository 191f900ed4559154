#pragma once

#include <string>
#include <vector>

#include "engine/files/Value.h"

namespace damaged {

/// Data with one thing wrong.
struct Damage {
    /// Such as "/content/last/order/first/headtag dropped".
    std::string name;
    engine::Value data;
};

/// Each value inside `data` in turn: dropped, of the wrong type, emptied and, if it is a number, out of range. Of a
/// list, only the first and the last element are visited, unless `everyElement` is set.
std::vector<Damage> damagesOf(const engine::Value& data, bool everyElement);

std::string toJson(const engine::Value& value);

}  // namespace damaged
