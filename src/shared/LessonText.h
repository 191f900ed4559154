#pragma once

#include <string_view>

namespace zorbi {

/// Lesson data says "none" with an empty text or with "null".
constexpr bool isNone(std::string_view text) { return text.empty() || text == "null"; }

}  // namespace zorbi
