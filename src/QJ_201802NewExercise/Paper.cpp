#include "QJ_201802NewExercise/Paper.h"

#include <algorithm>

namespace zorbi {

Paper::Paper(std::string paperId, int minutes, std::vector<PaperEntry> entries)
    : paperId_(std::move(paperId)), paperTime_(minutes), clock_{.minute = minutes}, entries_(std::move(entries)) {}

bool Paper::advance() {
    if (entries_.at(current_ + 1).isEnd()) return false;
    ++current_;
    return true;
}

void Paper::record(TopicResult result) {
    results_.push_back(std::move(result));
    firstUngraded_ = current_ + 1;
}

std::vector<TopicResult> Paper::resultsAtTimeOver() const {
    auto all = results_;
    // The paper ends at its first end, as it does when the child gets there in time.
    for (std::size_t i = std::max(current_, firstUngraded_); i < entries_.size() && !entries_[i].isEnd(); ++i) {
        const PaperEntry& entry = entries_[i];
        if (entry.isGraded() && entry.topicId) all.push_back({.topicId = *entry.topicId});
    }
    return all;
}

}  // namespace zorbi
