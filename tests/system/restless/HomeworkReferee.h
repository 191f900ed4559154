#pragma once

#include <optional>
#include <vector>

#include "shared/ResumeFile.h"
#include "system/restless/Lesson.h"
#include "system/restless/Referee.h"

namespace restless {

/// Keeps its own account of a homework run from what is on screen, over all its starts, and holds the upload and the
/// resume file against it.
class HomeworkReferee final : public Referee {
public:
    HomeworkReferee(testing_support::SampleStage& stage, Lesson lesson);

private:
    /// What was seen of one item.
    struct Visit {
        double seconds = 0;
        int recordings = 0;
        int rolesPlayed = 0;
        int starsFlown = 0;
        /// Next turned yellow, or the page went on by itself.
        bool finished = false;
    };

    void onBegin() override;
    void onWatch(Cause cause) override;
    void onCall(const Call& call) override;
    void onEnd() override;

    void pageAppeared(const engine::Node& page, float progress, Cause cause);
    void enterItem(std::size_t item);
    void leaveItem(Cause cause);
    void finishItem();

    void checkRecords(const std::vector<zorbi::QuestionRecord>& records) const;
    void checkStars(int stars, std::size_t itemsDone) const;
    int mostStars(std::size_t item) const;

    Lesson lesson_;
    zorbi::ResumeFile resumeFile_;
    std::vector<Visit> visits_;
    /// What the resume file holds, and the account that goes with it.
    std::optional<zorbi::ResumePoint> saved_;
    std::vector<Visit> savedVisits_;

    std::optional<std::size_t> item_;
    engine::Weak<engine::Node> page_;
    float progress_ = 0;
    double lastWatch_ = 0;
    std::size_t soundsSeen_ = 0;
};

}  // namespace restless
