#pragma once

#include <string>
#include <vector>

#include "shared/ResumeFile.h"

namespace zorbi {

/// What a homework run has counted so far: where it is, its stars and its records.
class RunTally {
public:
    /// Starts the item of that point.
    explicit RunTally(ResumePoint from = {});

    std::size_t item() const { return static_cast<std::size_t>(itemStart_.item); }
    /// Steps of the progress bar: k during the k-th question.
    int progress() const { return itemStart_.progress + 1; }
    int starsEarned() const { return starsEarned_; }
    int starsPossible() const { return starsPossible_; }
    const std::vector<QuestionRecord>& answered() const { return itemStart_.answered; }
    /// The current item is played again from its beginning, so the stars are those of its start.
    const ResumePoint& resumePoint() const { return itemStart_; }

    void earnStar() { ++starsEarned_; }
    void addStarsPossible(int stars) { starsPossible_ += stars; }
    /// Does nothing when there is a record of that id already.
    void record(const std::string& questionId, int seconds, const std::vector<int>& wrongTries);
    void nextItem(bool leavesQuestion);

private:
    ResumePoint itemStart_;
    int starsEarned_;
    int starsPossible_;
};

}  // namespace zorbi
