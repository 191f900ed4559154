#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/Child.h"
#include "support/Paths.h"

namespace testing_support {

inline constexpr engine::Size kPhone{1080, 1920};
inline constexpr engine::Size kTallPhone{1080, 2400};
inline constexpr engine::Size kTablet{1536, 2048};

/// The engine on a stepped clock, without GL or a sound device. Files in `scratch` come before the stand-in pack.
class Stage : public testing::Test {
public:
    struct Sound {
        double time;
        engine::audio::Event::Kind kind;
        std::string name;
    };

    Stage();
    ~Stage() override;

    /// Makes a view of that frame size in place of the 1080 × 1920 one. Call it before anything is built.
    void openDisplay(engine::Size frame, engine::Display display = engine::Display::None);
    /// The running scene; an empty one is started if there is none.
    engine::Scene& scene();
    void runScene(engine::Ref<engine::Scene> scene);

    /// Draws the frame and reads it; needs `Display::OffScreen`.
    engine::Image screenshot();

    /// The names of the clips started so far, in order.
    std::vector<std::string> music() const;
    std::vector<std::string> effects() const;
    /// How often a clip whose name ends like this was started on either channel.
    int timesPlayed(const std::string& ending) const;
    /// Waits until such a clip is started once more, and returns the seconds that it took.
    double timeUntilPlayed(const std::string& ending);
    double timeUntilShown(const std::string& target);

    TempFolder scratch;
    TempFolder writable;
    Child child;
    std::vector<Sound> sounds;
    std::vector<std::string> logLines;
    /// A callback that throws fails the test unless this is set.
    bool expectsFailingCallback = false;

private:
    std::vector<std::string> played(engine::audio::Event::Kind kind) const;
};

}  // namespace testing_support
