#pragma once

#include <string>
#include <vector>

#include "homework/QJ_HWBaseLayer.h"
#include "interface/Results.h"
#include "support/AppStage.h"

namespace testing_support {

/// A homework run over the sample lesson's pictures and sounds, opened without a loading screen. For another frame
/// size or for screenshots, call `openDisplay(kTallPhone, Display::OffScreen)` before `open`.
class HomeworkRun : public AppStage {
public:
    static constexpr const char* kPaperId = "paper";
    /// A target for the child.
    static constexpr const char* resultScreen = "endLayer";

    /// Writes the list, with "End" after the items, and starts on the first item.
    void open(const std::vector<engine::ValueMap>& items);
    /// Starts on whatever list the lesson has now; an unusable one ends in the error box.
    void openList();

    /// The page of the current item; throws when there is none.
    zorbi::QJ_HWBaseLayer& page() const;
    /// Taps Next as soon as it works, and waits until the next page has slid in or the run has ended.
    void pressNext();
    /// Waits until the current page has been left, and then as `pressNext` does.
    void waitForNextItem();
    /// Presses Next up to the result screen and returns the uploaded JSON.
    std::string finishRun();

    bool isNextYellow() const { return child.sees("nextYellow.png"); }
    /// Stars awarded so far, by their flights into the jar, which start 0.3 s after the award.
    int starsFlown() const { return timesPlayed("starfly.mp3"); }
    /// Known once the run has ended.
    int starsPossible() const { return session.getAllStarCount(); }

    /// Two small items to put before or after the one under test. A listening page gives a star and a record when it is
    /// heard out, and waits for Next.
    static engine::ValueMap leadPage(const std::string& title = "听一听");
    static engine::ValueMap listening(const std::string& topicId);

private:
    bool hasEnded() const;
    void waitForArrival();
};

/// The result JSON, read back.
struct Upload {
    static Upload parse(const std::string& json);

    std::string paperId;
    int coins = 0;
    int stars = 0;
    std::vector<zorbi::QuestionRecord> records;
};

// Matchers of the result JSON: `EXPECT_THAT(finishRun(), AllOf(Stars(1), Records("q1", "q2"), WrongCounts("0", "3")))`.

testing::Matcher<const std::string&> Stars(int stars);
testing::Matcher<const std::string&> Coins(int coins);
testing::Matcher<const std::string&> RecordTexts(const char* what, std::string zorbi::QuestionRecord::*field,
                                                 std::vector<std::string> expected);

/// The question ids of all records, in order.
template <class... Texts>
testing::Matcher<const std::string&> Records(const Texts&... ids) {
    return RecordTexts("question ids", &zorbi::QuestionRecord::questionId, {std::string(ids)...});
}

/// The "allWrongCount" of all records, in order.
template <class... Texts>
testing::Matcher<const std::string&> WrongCounts(const Texts&... counts) {
    return RecordTexts("wrong counts", &zorbi::QuestionRecord::allWrongCount, {std::string(counts)...});
}

}  // namespace testing_support
