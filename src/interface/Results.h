#pragma once

#include <string>
#include <vector>

// What the teacher gets to see, and the JSON that carries it to the host.

namespace zorbi {

/// One finished question of a homework run.
struct QuestionRecord {
    std::string questionId;
    int consumeTime = 0;        ///< Whole seconds.
    std::string allWrongCount;  ///< The wrong-try numbers, joined by ",".

    bool operator==(const QuestionRecord&) const = default;
};

struct HomeWorkResultMap {
    std::string paperId;
    std::vector<QuestionRecord> question;  ///< In the order in which they finished.
};

/// One item of a test paper.
struct TopicResult {
    std::string topicId;
    bool result = false;
    int time = 0;  ///< Seconds.

    bool operator==(const TopicResult&) const = default;
};

/// The grades of a test paper as the host takes them: a JSON array with an object for each item.
using GradeUpload = std::string;

// Both are always valid JSON: a byte that is no UTF-8 becomes U+FFFD.
std::string homeworkJson(const HomeWorkResultMap& result, const std::string& paperId, int coins, int stars);
GradeUpload gradesJson(const std::vector<TopicResult>& results);

}  // namespace zorbi
