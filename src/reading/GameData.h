#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the reading games read from the folder (docs/lessons/mini-games.md).

namespace zorbi::reading {

inline constexpr std::string_view kQuizFolder = "bookQuestion_gameRes";
inline constexpr std::string_view kItemFolder = "speakAndTurn_gameRes";

/// One game's folder in the current issue.
class DataFolder {
public:
    explicit DataFolder(std::string_view gameFolder);

    std::string file(const std::string& name) const { return path_ + "/" + name; }
    std::string dataFile() const { return file("nameInfo.txt"); }
    /// The recording of the word that a file is named after.
    std::string audioOf(const std::string& name) const;

private:
    std::string path_;
};

/// The word or sentence that a file is named after: its name up to the first ".".
std::string wordOf(const std::string& name);

/// The picture names of the speaking game and the card game. Elements that are not texts are left out.
std::vector<std::string> readItemList(const std::string& path);

struct QuizQuestion {
    static constexpr std::size_t kAnswers = 3;

    std::string questionAudio;
    std::string afterAnswerAudio;
    std::array<std::string, kAnswers> answers;
    std::string picture;
    std::string text;
};

/// Questions count from 1. Nothing when the entry is missing, short or holds anything but texts.
std::optional<QuizQuestion> readQuizQuestion(const std::string& path, int number);

}  // namespace zorbi::reading
