#pragma once

#include <map>
#include <set>
#include <string>

#include "support/HomeworkRun.h"

namespace testing_support {

/// Goes through the sample lesson's items in rounds, and watches what becomes of their pictures. A listening page
/// stands before and after every round, so that the run can be compared with itself there.
class LongRun : public HomeworkRun {
public:
    /// `roundLength` items make a round, its closing page included. The sample starts over as often as needed.
    void openRounds(int rounds, int roundLength);
    /// Looks at each page of a round and goes on.
    void playRound();

    /// The pictures that have been shown; and those of them that are still in memory, but not on screen.
    std::set<std::string> shownPictures() const;
    std::set<std::string> leftOverPictures();

private:
    /// Draws the frame, and returns the pictures in it.
    std::set<std::string> look();

    std::map<std::string, engine::Weak<engine::Texture>> shown_;
    int roundLength_ = 0;
};

}  // namespace testing_support
