// What a node does over time and hears: its actions, timers and listeners.

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/actions/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Marks the timers that make a widget or a body work, which its user neither started nor knows of.
constexpr std::string_view kWidgetTimerPrefix = "engine.";

// Gives its callback the seconds of each step. Since advance always returns an empty optional, the
// action has no end of its own, and a job that runs it lasts until it is stopped.
class EveryFrame final : public Action {
public:
    explicit EveryFrame(std::function<void(float)> callback) : callback_(std::move(callback)) {}

    void start(Node& /*node*/) override {}
    std::optional<double> advance(ActionContext& /*context*/, double seconds) override {
        callback_(static_cast<float>(seconds));
        return std::nullopt;
    }

private:
    std::function<void(float)> callback_;
};

}  // namespace

// Both actions and timers start here. A job without a key counts as an action and one with a key
// as a timer, which is how hasActions, stopActions and stopTimers tell them apart. The node's list
// and the scheduler are given the same job.
void Node::startJob(ActionPtr action, std::optional<std::string> timerKey) {
    jobs_.push_back(std::make_shared<Job>(*this, std::move(action), std::move(timerKey)));
    Director::get().scheduler().add(jobs_.back());
}

void Node::stopJobs(const std::function<bool(const Job&)>& which) {
    // Freeing a job frees what its callbacks captured, so the list is put in order first.
    std::vector<std::shared_ptr<Job>> stopped;
    std::erase_if(jobs_, [&](const std::shared_ptr<Job>& job) {
        if (!which(*job)) return false;
        // The scheduler was handed this job too, so the job itself is told to end as well as
        // leaving the list. The copy in `stopped` then keeps it alive until the function returns.
        job->stop();
        stopped.push_back(job);
        return true;
    });
}

void Node::run(ActionPtr action) { startJob(std::move(action), std::nullopt); }

void Node::after(float seconds, std::function<void()> callback) {
    run(act::sequence(act::delay(seconds), std::move(callback)));
}

void Node::stopActions() {
    stopJobs([](const Job& job) { return !job.timerKey(); });
}

bool Node::hasActions() const {
    return std::ranges::any_of(jobs_, [](const auto& job) { return !job->timerKey(); });
}

// Without a first delay the first call comes after one interval. With an interval of 2 and a first
// delay of 0.5 the calls come at about 0.5, 2.5 and 4.5 seconds.
void Node::startTimer(std::string key, float interval, std::function<void()> callback,
                      std::optional<float> firstDelay) {
    // A timer that already runs under this key keeps its interval and callback, and the new ones
    // are dropped. To change them, call stopTimer first.
    if (hasTimer(key)) return;
    auto ticks = act::forever(act::sequence(std::move(callback), act::delay(interval)));
    startJob(act::sequence(act::delay(firstDelay.value_or(interval)), std::move(ticks)), std::move(key));
}

void Node::startFrameTimer(std::string key, std::function<void(float)> callback) {
    if (!hasTimer(key)) startJob(std::make_unique<EveryFrame>(std::move(callback)), std::move(key));
}

bool Node::hasTimer(std::string_view key) const {
    // A job without a key equals no key at all, not even an empty one, so plain actions never
    // match here or in stopTimer.
    return std::ranges::any_of(jobs_, [key](const auto& job) { return job->timerKey() == key; });
}

void Node::stopTimer(std::string_view key) {
    stopJobs([key](const Job& job) { return job.timerKey() == key; });
}

void Node::stopTimers() {
    // A key such as "engine.movement" survives this call, though stopTimer with that exact key
    // still ends it.
    stopJobs([](const Job& job) { return job.timerKey() && !job.timerKey()->starts_with(kWidgetTimerPrefix); });
}

Ref<TouchListener> Node::listenToTouches(TouchHandlers handlers) {
    return touchListeners_.emplace_back(make<TouchListener>(std::move(handlers)));
}

Ref<TouchListener> Node::swallowTouches() {
    return listenToTouches({.began = [](const Touch&) { return true; }, .swallows = true});
}

void Node::addTouchListener(const Ref<TouchListener>& listener) {
    if (std::ranges::count(touchListeners_, listener) == 0) touchListeners_.push_back(listener);
}

void Node::listenToKeys(KeyHandler released) { keyHandlers_.push_back(std::move(released)); }

void Node::removeListeners() {
    // The node's lists are already empty when the old handlers are freed at the end of the
    // function, so a destructor that comes back to this node finds them in order.
    const auto touchListeners = std::exchange(touchListeners_, {});
    const auto keyHandlers = std::exchange(keyHandlers_, {});
}

void Node::stopSubtree() {
    forEachInSubtree([](Node& node) {
        // Takes the jobs with the widget prefix too, which stopTimers would spare.
        node.stopJobs([](const Job&) { return true; });
        node.removeListeners();
    });
}

}  // namespace engine
