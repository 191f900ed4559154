#pragma once

#include <string>

#include "engine/files/Value.h"

namespace engine::files {

/// The root of a JSON file; the null value when the file is missing or is not JSON.
Value readJson(const std::string& name);

}  // namespace engine::files
