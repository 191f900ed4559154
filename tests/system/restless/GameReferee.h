#pragma once

#include <optional>

#include "system/restless/Figures.h"
#include "system/restless/Referee.h"

namespace restless {

/// A reading game never contradicts what it has told the host, and the speaking game is not finished unspoken.
class GameReferee final : public Referee {
public:
    GameReferee(testing_support::SampleStage& stage, std::string name) : Referee(stage), name_(std::move(name)) {}

private:
    static constexpr int kFinished = 2;
    static constexpr int kItemsToSpeak = 3;

    void onBegin() override {
        outcome_.reset();
        ++figures.styles["game " + name_].reached;
    }

    void onCall(const Call& call) override {
        if (call.method != "callClickBack") return;
        const int outcome = call.argument<int>();
        EXPECT_EQ(outcome, outcome_.value_or(outcome)) << "the game was reported both as left and as finished";
        if (std::exchange(outcome_, outcome) || outcome != kFinished) return;
        ++figures.styles["game " + name_].finished;
        EXPECT_EQ(timesHeard("sendMSG_SBC_startRecord"), name_ == "speak" ? kItemsToSpeak : 0);
    }

    std::string name_;
    std::optional<int> outcome_;
};

}  // namespace restless
