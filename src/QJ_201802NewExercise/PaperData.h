#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "app/ErrorText.h"
#include "engine/files/Value.h"

namespace zorbi {

/// Where a paper's files lie, and how its entries are read.
namespace paper {

/// A picture or sound that is installed with the app.
std::string fixedFile(const std::string& name);
/// A file that was downloaded with the lesson.
std::string lessonFile(const std::string& name);
std::string listFile();

/// The lesson's sound of that name; empty for none.
std::string audioFile(const engine::Value& name);
/// The first sound of a list; empty for none.
std::string firstAudioFile(const engine::Value& names);

/// Throws a `SetupError` unless all keys are there. It names them as `shownAs`, or else one by one.
void requireKeys(const engine::ValueMap& map, std::initializer_list<const char*> keys, const ErrorSite& site,
                 std::string_view shownAs = {});
std::string missingKey(std::string_view key);

}  // namespace paper

}  // namespace zorbi
