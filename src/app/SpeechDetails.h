#pragma once

#include <string>
#include <vector>

namespace zorbi {

/// The scorer's judgement of the last recording, word by word.
struct SpeechDetails {
    enum class Status {
        Absent,      ///< Nothing has arrived since the recording began.
        Read,        ///< `words` holds the judgement.
        Unreadable,  ///< The host's text was empty or no JSON.
        NotValid,    ///< The host flagged the whole result.
    };

    struct Word {
        /// The type of a word that was read wrongly.
        static constexpr int kMisread = 1;

        int type = 0;
        std::string text;

        bool operator==(const Word&) const = default;
    };

    static SpeechDetails parse(const std::string& json, bool valid);

    Status status = Status::Absent;
    std::vector<Word> words;

    bool operator==(const SpeechDetails&) const = default;
};

}  // namespace zorbi
