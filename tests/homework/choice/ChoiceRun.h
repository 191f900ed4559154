#pragma once

#include <algorithm>
#include <string>

#include "support/HomeworkRun.h"

namespace testing_support {

/// An item with the keys of every choice style, so that it serves any of them. The cat is right and the dog wrong.
inline engine::ValueMap choiceItem(const std::string& style, engine::ValueMap changes = {}) {
    using namespace engine;
    changes.insert({{"style", style},
                    {"topic_id", "q"},
                    {"audio", ValueList{"first.mp3", "second.mp3"}},
                    {"text", ValueList{"dog", "cat"}},
                    {"right", "cat"},
                    {"content", ValueList{ValueMap{{"image", "dog.png"}, {"audio", "dog.mp3"}},
                                          ValueMap{{"image", "cat.png"}, {"audio", "cat.mp3"}}}},
                    {"rightimage", "cat.png"},
                    {"image", "home.png"},
                    {"images", ValueList{"home.png", "park.png"}},
                    {"play", true},
                    {"rightaudio", "yes.mp3"},
                    {"showword", true},
                    {"showtext", "It is a ___."},
                    {"questiontext", "It is a ___."},
                    {"sectiontext", "I have a pet."},
                    {"labelaudio", "label.mp3"},
                    {"contentaudio", "passage.mp3"}});
    return changes;
}

/// Every clip lasts one second.
class ChoiceRun : public HomeworkRun {
public:
    static constexpr double kFrames = 3 * Child::kFrame;
    /// Enough for the question audio, and for all that follows a first or second wrong tap.
    static constexpr double kSettle = 6;

    ChoiceRun() { host.everyClipLength = 1; }

    /// Opens the item, with a page after it, and waits until it takes taps.
    void openSettled(const engine::ValueMap& item) {
        open({item, listening("after")});
        child.wait(kSettle);
        sounds.clear();
    }

    /// What was started since `sounds` was cleared, of the lesson's clips: "music cat.mp3, effect dog.mp3".
    std::string heard() const {
        using Kind = engine::audio::Event::Kind;
        std::string list;
        for (const Sound& sound : sounds) {
            if (sound.name.find("/pets/") == std::string::npos) continue;
            if (sound.kind != Kind::PlayMusic && sound.kind != Kind::PlayEffect) continue;
            if (!list.empty()) list += ", ";
            list +=
                (sound.kind == Kind::PlayMusic ? "music " : "effect ") + sound.name.substr(sound.name.rfind('/') + 1);
        }
        return list;
    }

    /// Taps Next, and says whether that left the page.
    bool triesNext() {
        const engine::Ref<zorbi::QJ_HWBaseLayer> current(&page());
        child.tap("next");
        return current->hasBeenLeft();
    }

    /// Taps the right answer in every frame, and returns the seconds until it lit up.
    double secondsUntilTapsCount() {
        const double start = child.now();
        child.tapUntil("right", [this] { return child.sees("highlight"); });
        return child.now() - start;
    }
};

}  // namespace testing_support
