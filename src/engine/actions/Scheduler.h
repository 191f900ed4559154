#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

/// An action or timer under way. Its node owns it.
class Job : public ActionContext {
public:
    Job(Node& node, ActionPtr action, std::optional<std::string> timerKey);

    /// Nothing for an action.
    const std::optional<std::string>& timerKey() const { return timerKey_; }
    bool isOver() const { return state_ != State::Running; }
    void stop() { state_ = State::Stopped; }
    void stopForRemoval() { state_ = State::Removed; }

    /// True when the job has run to its end.
    bool advance(double seconds);

private:
    ActionPtr action_;
    std::optional<std::string> timerKey_;
    bool started_ = false;
};

/// The jobs of all nodes, in the order in which they were started.
class Scheduler {
public:
    void add(const std::shared_ptr<Job>& job) { jobs_.push_back(job); }
    /// The jobs of the coming frame; one that starts during that frame is not among them.
    std::vector<std::weak_ptr<Job>> due();

private:
    std::vector<std::weak_ptr<Job>> jobs_;
};

}  // namespace engine
