/*
 * Keeps the state at the start of the current item apart from the live star counts, which
 * `nextItem` copies over once the item is done. Records go into the resume point at once, so the
 * check on ids keeps an item that is played again from filing twice.
 */
#include "homework/RunTally.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace zorbi {

RunTally::RunTally(ResumePoint from)
    : itemStart_(std::move(from)), starsEarned_(itemStart_.starsEarned), starsPossible_(itemStart_.starsPossible) {}

void RunTally::record(const std::string& questionId, int seconds, const std::vector<int>& wrongTries) {
    std::vector<QuestionRecord>& records = itemStart_.answered;
    const auto isSame = [&](const QuestionRecord& other) { return other.questionId == questionId; };
    if (std::any_of(records.begin(), records.end(), isSame)) return;
    // The tries become one text: 0, 2 and 1 give "0,2,1", and none give an empty text.
    records.push_back({.questionId = questionId,
                       .consumeTime = seconds,
                       .allWrongCount = fmt::format("{}", fmt::join(wrongTries, ","))});
}

void RunTally::nextItem(bool leavesQuestion) {
    ++itemStart_.item;
    // Items that belong to the same question leave the progress bar where it is.
    if (leavesQuestion) ++itemStart_.progress;
    itemStart_.starsEarned = starsEarned_;
    itemStart_.starsPossible = starsPossible_;
}

}  // namespace zorbi
