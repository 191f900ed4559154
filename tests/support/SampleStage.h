#pragma once

#include <string>
#include <vector>

#include "support/AppStage.h"

namespace testing_support {

/// A folder of samples/, with the settings that its sample.properties gives the host.
struct Sample {
    static Sample named(const std::string& name);
    static std::vector<Sample> all();

    bool isPaper() const;
    bool isReadingGame() const;
    bool isHomework() const { return !isPaper() && !isReadingGame(); }

    std::string name;
    int game = 0;
    int model = 0;
    std::string lesson;
    int issue = 0;
    std::string loading;
    std::string loadingPath;
};

/// Starts samples the way that a host does.
class SampleStage : public AppStage {
public:
    /// Ends whatever runs, forgets its calls and sounds, makes the sample's settings and starts the app. The writable
    /// folder is kept, so that a run can be resumed. The reading games get `frame` on its side.
    void start(const Sample& sample, engine::Size frame = kPhone);
    /// The same, with the lesson downloaded already.
    void open(const Sample& sample, engine::Size frame = kPhone);
    /// Ends the engine as a host does when it closes its activity, and drops the answers that it still owes.
    void end();

    /// Of the coming starts.
    engine::Display display = engine::Display::None;
};

}  // namespace testing_support
