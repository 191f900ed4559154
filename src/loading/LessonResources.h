#pragma once

#include <string>
#include <vector>

#include "engine/files/Value.h"

namespace zorbi {

/// The files that a homework run will need.
struct LessonResources {
    /// Throws when the question list lacks a key, or holds something else where a list or an item belongs.
    static LessonResources of(const engine::ValueMap& questionList);

    std::vector<std::string> sounds;
    /// They only pace the loading display, one step each; none is loaded.
    std::vector<std::string> spriteNames;
};

}  // namespace zorbi
