#pragma once

#include <string>

#include "app/AppSession.h"
#include "support/FakeHost.h"
#include "support/Stage.h"

namespace testing_support {

/// The app after its start-up, with a host and on the sample lesson (model 2, "pets"), but with no scene yet: go on
/// with `runScene`, or with `launch` for the scene that the host's settings ask for.
class AppStage : public Stage {
public:
    AppStage();
    ~AppStage() override;

    /// Runs the start-up, as a host does after it has made its settings.
    void launch();
    /// Reports the download as complete and the lesson as present.
    void finishDownload();

    /// Taps the microphone until the host has begun a new recording.
    void startTry();
    /// Writes a property list under a name that the search paths find, in front of the pack's.
    void writePropertyList(const std::string& name, const engine::ValueMap& root);

    /// The text of the box titled "Error"; empty while there is none.
    static std::string errorBox();
    /// Expects the error box for a failure, with any line number, and the way back to the host.
    void expectErrorAndLeave(const std::string& file, const std::string& function, const std::string& message);

    zorbi::AppSession& session = zorbi::AppSession::get();
    FakeHost host{child, scratch.path()};
};

/// Lesson data with one key changed or left out.
inline engine::ValueMap with(engine::ValueMap map, const std::string& key, engine::Value value) {
    map[key] = std::move(value);
    return map;
}
inline engine::ValueMap without(engine::ValueMap map, const std::string& key) {
    map.erase(key);
    return map;
}

}  // namespace testing_support
