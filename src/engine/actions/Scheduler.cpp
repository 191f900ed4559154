/*
 * Starts each job on its first step and hands out the list of jobs still alive.
 */
#include "engine/actions/Scheduler.h"

#include <utility>

namespace engine {

Job::Job(Node& node, ActionPtr action, std::optional<std::string> timerKey)
    : ActionContext(node), action_(std::move(action)), timerKey_(std::move(timerKey)) {}

bool Job::advance(double seconds) {
    // The flag is set before the start call, so a nested advance cannot start the action twice.
    if (!std::exchange(started_, true)) action_->start(node());
    return action_->advance(*this, seconds).has_value();
}

std::vector<std::weak_ptr<Job>> Scheduler::due() {
    std::erase_if(jobs_, [](const std::weak_ptr<Job>& job) { return job.expired(); });
    return jobs_;
}

}  // namespace engine
