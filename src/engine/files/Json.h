#pragma once

#include <string>
#include <string_view>

#include "engine/files/Value.h"

namespace engine::files {

struct ParsedJson {
    Value root;
    /// The parser's code for what is wrong with the text; 0 when it is JSON.
    int error = 0;
};

ParsedJson parseJson(std::string_view text);

/// The root of a JSON file; the null value when the file is missing or is not JSON.
Value readJson(const std::string& name);

}  // namespace engine::files
