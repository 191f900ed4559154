#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/HomeworkRun.h"

namespace testing_support {

using engine::ValueList;
using engine::ValueMap;

/// Role-plays between Amy (1), Ben (2) and Lily (3), who cannot be chosen. Every clip lasts one second.
class RolePlayStage : public HomeworkRun {
public:
    static constexpr const char* kTitle = "请选择要扮演的角色！";
    static constexpr const char* kPlay = "p_play.png";
    static constexpr const char* kAgain = "p_againBtn.png";
    static constexpr double kSlack = 3 * Child::kFrame;

    RolePlayStage() { host.everyClipLength = 1; }

    static ValueMap speaker(const std::string& name) { return {{"image", name + ".png"}, {"text", name}}; }
    static ValueMap line(int speaker, const std::string& clip, const std::string& text = "I like it.") {
        return {{"headtag", std::to_string(speaker)}, {"headaudio", clip + ".mp3"}, {"headtext", text}};
    }
    static ValueMap part(ValueList lines, const std::string& picture = "park.png") {
        return {{"contentimage", picture}, {"order", std::move(lines)}};
    }
    static ValueMap item(const std::string& style, ValueList parts) {
        return {{"style", style},
                {"topic_id", "q1"},
                {"head", ValueList{speaker("amy"), speaker("ben")}},
                {"headsc", ValueList{speaker("lily")}},
                {"content", std::move(parts)}};
    }

    void openAs(const std::string& name, const ValueMap& question) {
        open({question, leadPage()});
        child.tap(name + ".png");
    }
    /// One try, up to the host's last answer.
    void speak(const Take& take = {}) {
        host.takes.push_back(take);
        startTry();
        child.waitUntil([&] { return !host.isRecording(); });
        child.wait(*host.scoringDelay + (take.hasVoice ? *host.playbackDelay : 0) + Child::kFrame);
    }
    void failThrice(const Take& take = {.score = 10}) {
        for (int tries = 0; tries < 3; ++tries) speak(take);
    }
    /// The names, without folder and ending, of the clips on the music channel from that one on.
    std::vector<std::string> clipsFrom(std::size_t first = 0) const {
        std::vector<std::string> names;
        for (const std::string& path : music()) names.push_back(std::filesystem::path(path).stem());
        return {names.begin() + static_cast<std::ptrdiff_t>(first), names.end()};
    }
    /// Taps play and hears it out.
    std::vector<std::string> playBack() {
        child.tap(kPlay);
        const std::size_t first = music().size() - 1;
        child.waitFor(kPlay);
        return clipsFrom(first);
    }
};

}  // namespace testing_support
