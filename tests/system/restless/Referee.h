#pragma once

#include <map>
#include <string>

#include "support/SampleStage.h"

namespace restless {

/// Watches one start of the app from outside, and fails the test over whatever no child or host may bring about. This
/// base holds the rules that all samples share.
class Referee {
public:
    enum class Cause { Input, Time };

    explicit Referee(testing_support::SampleStage& stage) : stage_(stage) {}
    virtual ~Referee() = default;

    void begin(bool hostRepeatsAnswers);
    /// After every touch, key and frame.
    void watch(Cause cause);
    /// Checks the nodes on stage and remembers them, for none may outlive the engine.
    void noteNodes();
    /// Once the engine has ended.
    void end();

    bool isBack() const { return timesHeard("callClickBack") > 0; }
    double secondsOnPage() const { return stage_.child.now() - pageStart_; }

protected:
    using Call = testing_support::FakeHost::Call;

    virtual void onBegin() {}
    virtual void onWatch(Cause /*cause*/) {}
    virtual void onCall(const Call& /*call*/) {}
    virtual void onEnd() {}

    testing_support::SampleStage& stage() const { return stage_; }
    int timesHeard(const std::string& method) const;
    void pageChanged() { pageStart_ = stage_.child.now(); }
    /// A recording is under way, and nothing can have told the screen otherwise.
    bool isSurelyRecording() const { return wasRecording_ && !hostRepeatsAnswers_; }
    /// A page could not show a damaged picture that it has read, and has refused it as it refuses a missing one.
    bool hasRefusedAPicture() const;

private:
    void checkRecorder(const Call& call);
    /// Whether the line says that a damaged picture which the run has read cannot be loaded.
    static bool refusesADamagedPicture(const std::string& line);

    testing_support::SampleStage& stage_;
    std::map<const engine::Node*, engine::Weak<engine::Node>> nodes_;
    std::map<std::string, int> heard_;
    std::size_t callsSeen_ = 0;
    std::size_t logLinesSeen_ = 0;
    bool damagedPictureRefused_ = false;
    double pageStart_ = 0;
    bool hostRepeatsAnswers_ = false;
    bool wasRecording_ = false;
    bool speechEngineRuns_ = false;
};

}  // namespace restless
