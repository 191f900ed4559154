#pragma once

#include <string>
#include <vector>

#include "QJ_201802NewExercise/QJ_1802LHSceneLayer.h"
#include "support/AppStage.h"

namespace testing_support {

/// A test paper made of the sample's entries. Every clip is one second long.
class PaperStage : public AppStage {
public:
    PaperStage();

    /// The sample's entry of that "topic_id", with some keys changed. A null value removes its key.
    static engine::ValueMap entry(const std::string& topicId, const engine::ValueMap& changes = {});
    /// The root of a list that ends after these entries.
    static engine::ValueMap listOf(const std::vector<engine::ValueMap>& entries, int minutes = 10);

    /// Starts the app on a list that is downloaded already.
    void start(const engine::ValueMap& list);
    /// The same, and waits until the countdown is over.
    void open(const std::vector<engine::ValueMap>& entries, int minutes = 10);

    static zorbi::Paper& paper();
    static engine::Node& page();
    static bool takesTouches();
    double waitForTurn();
    /// Waits until the page takes touches.
    void tap(const std::string& target);
    /// Taps an option, or several, and then the check bar.
    void answer(const std::vector<std::string>& targets);
    /// Waits until the next page is made, 1.5 s before it has slid in.
    double waitForNextPage();
    /// Waits for the grade of the current page.
    bool verdict();
    void waitForHost(double patience = Child::kPatience);

    /// Whether `mark` stands on the target, or on the option that shows it.
    bool isMarked(const std::string& target, const std::string& mark);
};

}  // namespace testing_support
