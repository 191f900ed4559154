#pragma once

#include <string>
#include <string_view>

namespace zorbi {

/// Lesson data says "none" with an empty text or with "null".
constexpr bool isNone(std::string_view text) { return text.empty() || text == "null"; }

/// A text without a blank is scored as a single word.
constexpr bool isSingleWord(std::string_view text) { return text.find(' ') == std::string_view::npos; }

/// Changes A to Z only, whatever the locale.
inline std::string inSmallLetters(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return text;
}

}  // namespace zorbi
