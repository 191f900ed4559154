#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

bool isValid(std::string_view text);
/// Each byte that belongs to no character becomes U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
std::size_t length(std::string_view text);
/// One text for each character.
std::vector<std::string> split(std::string_view text);

}  // namespace engine::utf8
