#pragma once

#include <string>

#include "engine/Engine.h"

namespace testing_support {

inline float widthOf(const std::string& text, const std::string& font = "Arial") {
    return engine::Label::create(text, {.font = font, .size = 100})->width();
}

/// The letters that have a picture, with a "|" wherever the next one is on a lower line.
inline std::string linesOf(const engine::Label& label) {
    const auto letters = engine::utf8::split(label.text());
    std::string lines;
    int line = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const auto box = label.letterBox(i);
        if (!box) continue;
        for (; box->centre().y < label.height() - label.lineHeight() * static_cast<float>(line + 1); ++line)
            lines += '|';
        lines += letters[i];
    }
    return lines;
}

}  // namespace testing_support
