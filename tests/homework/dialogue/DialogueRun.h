#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "support/HomeworkRun.h"

namespace testing_support {

using namespace zorbi;

/// Dialogue items whose clips all last a second, and a child who speaks when asked.
class DialogueRun : public HomeworkRun {
protected:
    /// Waits are counted in whole frames, and a chain of them may lose a few.
    static constexpr double kSlack = 0.06;

    DialogueRun() { host.everyClipLength = 1; }

    /// The clip is named after the text.
    static ValueMap line(int speaker, const std::string& text, ValueMap more = {}) {
        more.insert({{"headtag", std::to_string(speaker)}, {"headtext", text}, {"headaudio", text + ".mp3"}});
        return more;
    }
    /// Holds the keys of every style, for two speakers at least.
    static ValueMap part(const std::vector<ValueMap>& lines, ValueMap more = {}) {
        more.insert({{"contentimage", "park.png"},
                     {"order", ValueList(lines.begin(), lines.end())},
                     {"headimage", ValueList{"ben.png", "lily.png"}},
                     {"head", heads({"ben", "lily"})}});
        return more;
    }
    static ValueList heads(const std::vector<std::string>& names) {
        ValueList list;
        for (const std::string& name : names) list.emplace_back(ValueMap{{"image", name + ".png"}, {"name", name}});
        return list;
    }
    static ValueMap item(const std::string& style, const std::vector<ValueMap>& parts, const std::string& id = "q") {
        return {{"style", style}, {"topic_id", id}, {"content", ValueList(parts.begin(), parts.end())}};
    }

    /// One try, up to the host's last answer.
    void speak(const Take& take = {}) {
        host.takes.push_back(take);
        startTry();
        if (take.hasVoice) {
            const int before = host.count("sendMSG_SBC_audioAnalysis");
            child.waitUntil([&] { return host.count("sendMSG_SBC_audioAnalysis") > before; });
        } else {
            child.waitUntil([&] { return !host.isRecording(); });
            child.wait(*host.scoringDelay + Child::kFrame);
        }
    }
    void failThrice() {
        for (int tries = 0; tries < 3; ++tries) speak({.score = 10});
    }

    bool musicStoppedSince(double time) const {
        return std::ranges::any_of(sounds, [time](const Sound& sound) {
            return sound.time >= time && sound.kind == audio::Event::Kind::StopMusic;
        });
    }
    void expectAt(const std::string& target, Vec2 place) {
        const Vec2 middle = middleOf(child.waitFor(target));
        EXPECT_LT(middle.distanceTo(place), 0.5F) << target << " is at " << middle.x << ", " << middle.y;
    }
};

}  // namespace testing_support
