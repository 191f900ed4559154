#pragma once

#include "system/restless/Lesson.h"
#include "system/restless/Referee.h"

namespace restless {

/// A paper's grades are sent once, hold every item once and in order, and are lost only when the child gives up.
class PaperReferee final : public Referee {
public:
    PaperReferee(testing_support::SampleStage& stage, Lesson lesson) : Referee(stage), lesson_(std::move(lesson)) {}

private:
    void onBegin() override;
    void onWatch(Cause cause) override;
    void onCall(const Call& call) override;
    void checkGrades(const Call& upload) const;
    bool hasLeftAGradedItem() const;

    Lesson lesson_;
    engine::Weak<engine::Node> page_;
    std::size_t pagesSeen_ = 0;
    bool timeIsOver_ = false;
    Cause cause_ = Cause::Time;
};

}  // namespace restless
