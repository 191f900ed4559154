#include "engine/core/Utf8.h"

#include <optional>

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

/// Takes one character off the front, or one byte when no character starts there.
std::optional<char32_t> take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead > 0xF4) return std::nullopt;

    const std::size_t following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    if (text.size() < following) return std::nullopt;
    char32_t code = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[following] || !isCharacter(code)) return std::nullopt;
    text.remove_prefix(following);
    return code;
}

}  // namespace

bool isValid(std::string_view text) {
    while (!text.empty()) {
        if (!take(text)) return false;
    }
    return true;
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += take(text).value_or(kReplacement);
    return characters;
}

std::string encode(std::u32string_view characters) {
    constexpr char32_t kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t code : characters) {
        if (!isCharacter(code)) code = kReplacement;
        int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        text += static_cast<char>(kLeadBits[following] | code >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
    return text;
}

std::size_t length(std::string_view text) { return decode(text).size(); }

std::vector<std::string> split(std::string_view text) {
    std::vector<std::string> characters;
    for (const char32_t code : decode(text)) characters.push_back(encode({&code, 1}));
    return characters;
}

}  // namespace engine::utf8
