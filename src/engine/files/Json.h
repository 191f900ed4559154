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

/// The root of a JSON file; the null value, and a log line naming the file, when it is not JSON or not UTF-8. A file
/// that is missing is null too.
Value readJson(const std::string& name);

}  // namespace engine::files
