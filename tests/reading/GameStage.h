#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "app/PersonalApi.h"
#include "support/AppStage.h"

namespace testing_support {

inline constexpr int kLeft = 1;
inline constexpr int kFinished = 2;

/// A reading game in a landscape frame, on an issue that only the test fills. Every clip lasts one second.
class GameStage : public AppStage {
public:
    static constexpr int kIssue = 77;
    static constexpr engine::Size kWide{1920, 1080};
    static constexpr engine::Size kNarrow{2048, 1536};
    /// A step may begin a frame or two late.
    static constexpr double kSlack = 0.06;

    GameStage() { host.everyClipLength = 1; }

    static std::string folderOf(int game) {
        return fmt::format("updateRes/read_{}/intensiveReadingGame/{}_gameRes/", kIssue,
                           game == zorbi::gameId::kPictureQuiz ? "bookQuestion" : "speakAndTurn");
    }

    static void close() {
        engine::Director::get().dispatch([] { engine::Director::get().end(); });
    }

    void open(int game, const std::string& json, const std::vector<std::string>& pictures, engine::Size frame = kWide) {
        close();
        host.calls.clear();
        sounds.clear();
        openDisplay(frame);
        scratch.write(folderOf(game) + "nameInfo.txt", json);
        const std::string picture = engine::files::read("res/kind2/pets/cat.png").value();
        for (const std::string& name : pictures) scratch.write(folderOf(game) + name, picture);
        host.answers["sendMSG_getType"] = game;
        host.answers["sendMSG_getOrderNumber"] = kIssue;
        launch();
    }

    /// What the host has been told, in order.
    std::vector<int> outcomes() const {
        std::vector<int> told;
        for (const auto& call : host.callsOf("callClickBack")) told.push_back(call.argument<int>());
        return told;
    }

    /// Seconds until a clip whose name ends like this is next started.

    double waitForHost() {
        return child.waitUntil([this] { return host.isBack(); });
    }
};

}  // namespace testing_support
