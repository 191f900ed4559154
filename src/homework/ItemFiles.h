#pragma once

#include <string>
#include <vector>

#include "engine/files/Value.h"

namespace zorbi {

// The files that an item names, as paths in the lesson's folder.

std::string lessonPath(const engine::Value& fileName);
/// Empty when the key is missing or names no file.
std::string readOptionalFile(const engine::ValueMap& question, const std::string& key);
/// "audio"; none when it is missing or no list.
std::vector<std::string> readAudioList(const engine::ValueMap& question);

}  // namespace zorbi
