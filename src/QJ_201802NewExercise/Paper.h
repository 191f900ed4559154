#pragma once

#include <optional>
#include <string>
#include <vector>

#include "QJ_201802NewExercise/PaperClock.h"
#include "engine/files/Value.h"
#include "interface/Results.h"

namespace zorbi {

inline constexpr const char* kGuideStyle = "QJ_1802LHGuide";

/// One entry of the paper's list.
struct PaperEntry {
    std::string style;
    std::optional<std::string> topicId;
    engine::ValueMap keys;

    bool isEnd() const { return style == "End"; }
    bool isGraded() const { return style != kGuideStyle && !isEnd(); }
};

/// A paper under way: its list, how far the child has come, the clock and the grades.
class Paper {
public:
    Paper() = default;
    /// One of the entries must be an end.
    Paper(std::string paperId, int minutes, std::vector<PaperEntry> entries);

    const std::string& paperId() const { return paperId_; }
    PaperClock& clock() { return clock_; }
    int secondsUsed() const { return paperTime_ * 60 - clock_.secondsLeft(); }

    const PaperEntry& currentItem() const { return entries_.at(current_); }
    /// Counted from 1, with the guide pages.
    int currentNumber() const { return static_cast<int>(current_) + 1; }
    int itemCount() const { return static_cast<int>(entries_.size()) - 1; }
    /// Goes on to the next page. False when the end comes instead.
    bool advance();

    const std::vector<TopicResult>& results() const { return results_; }
    /// The grade of the current item.
    void record(TopicResult result);
    /// The grades so far, then every item before the end that is still without one as wrong.
    std::vector<TopicResult> resultsAtTimeOver() const;

private:
    std::string paperId_;
    int paperTime_ = 0;  ///< Minutes.
    PaperClock clock_;
    std::vector<PaperEntry> entries_;
    std::size_t current_ = 0;
    std::size_t firstUngraded_ = 0;
    std::vector<TopicResult> results_;
};

}  // namespace zorbi
