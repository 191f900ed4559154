#pragma once

#include <string>
#include <vector>

#include "engine/files/Value.h"

// The lesson data of the spelling pages. Reading throws on a missing key and on an item that cannot be played.

namespace zorbi {

struct SpellingItem {
    std::string text;
    /// Paths.
    std::string audio;
    std::string image;
    bool endsWithReading = false;
};

struct SentenceItem : SpellingItem {
    struct Word {
        std::string onBoard;
        /// As it stands in the sentence, with its capital or punctuation.
        std::string prompt;
        std::string onPlacedBoard;
        /// The name of a lesson file.
        std::string audio;
    };

    static SentenceItem read(const engine::ValueMap& question);

    std::vector<Word> words;
    /// A path; empty for none.
    std::string openingAudio;
    bool showsPrompts = true;
    bool isLong = false;
};

struct WordItem : SpellingItem {
    struct Letter {
        /// One letter or several.
        std::string text;
        bool isGap = false;
    };

    static WordItem read(const engine::ValueMap& question);

    std::vector<Letter> letters;
    bool showsHints = false;
};

}  // namespace zorbi
