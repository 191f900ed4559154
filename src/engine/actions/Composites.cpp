/*
 * Builds actions out of other actions and wraps plain callbacks as actions. Each frame's time is
 * passed down to the children, and what a finished child leaves over comes back, so that a
 * sequence or repetition can spend it on the next step in the same frame. A callback may stop the
 * action or leave the scene, so the context is asked before another child is started. `start` must
 * precede `advance`, because it resets the progress that the composites keep.
 */
#include <algorithm>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

namespace engine::act {
namespace {

class Call final : public Action {
public:
    explicit Call(std::function<void(Node&)> callback) : callback_(std::move(callback)) {}

    void start(Node& /*node*/) override {}
    std::optional<double> advance(ActionContext& context, double seconds) override {
        callback_(context.node());
        return seconds;
    }
    bool isCall() const override { return true; }

private:
    std::function<void(Node&)> callback_;
};

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}

    // Starts the first step only. The others start when their turn comes, so they read the node's
    // values as the earlier steps left them.
    void start(Node& node) override {
        current_ = 0;
        if (!steps_.empty()) steps_.front()->start(node);
    }

    std::optional<double> advance(ActionContext& context, double seconds) override {
        while (current_ < steps_.size()) {
            const auto left = steps_[current_]->advance(context, seconds);
            if (!left) return std::nullopt;
            seconds = *left;
            // Leaves before the check for an interruption: an enclosing sequence then receives the
            // remaining time, makes the check itself and can still run its own callback after a
            // removal.
            if (++current_ == steps_.size()) break;

            Action& next = *steps_[current_];
            if (context.isInterrupted()) {
                // For removeSelf, f, g this runs f but not g: one callback directly after the
                // removal is allowed, and then the sequence stops.
                if (context.wasRemoved() && next.isCall() && !Director::get().isSceneLeaving()) {
                    next.advance(context, 0);
                }
                return std::nullopt;
            }
            next.start(context.node());
        }
        return seconds;
    }

private:
    std::vector<ActionPtr> steps_;
    std::size_t current_ = 0;
};

class Together final : public Action {
public:
    explicit Together(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {}

    void start(Node& node) override {
        running_.clear();
        for (const auto& part : parts_) {
            part->start(node);
            running_.push_back(part.get());
        }
    }

    std::optional<double> advance(ActionContext& context, double seconds) override {
        // Each part gets the full time, so the smallest rest belongs to the part that ends last:
        // rests of 0.08 and 0.03 give 0.03. Without parts all the time is handed back.
        double leastLeft = seconds;
        std::erase_if(running_, [&](Action* part) {
            // Once a callback interrupts, the parts after it get no more time and stay in the list
            // as unfinished.
            const auto left = context.isInterrupted() ? std::nullopt : part->advance(context, seconds);
            if (left) leastLeft = std::min(leastLeft, *left);
            return left.has_value();
        });
        return running_.empty() ? std::optional(leastLeft) : std::nullopt;
    }

private:
    std::vector<ActionPtr> parts_;
    // Points into `parts_`, which keeps owning the finished parts too, so that a repetition can
    // start them all again.
    std::vector<Action*> running_;
};

class Repeat final : public Action {
public:
    /// For ever without `times`.
    Repeat(ActionPtr action, std::optional<int> times) : action_(std::move(action)), times_(times) {}

    void start(Node& node) override {
        done_ = 0;
        roundTime_ = 0;
        action_->start(node);
    }

    std::optional<double> advance(ActionContext& context, double seconds) override {
        // `start` has already started the inner action by now, but it gets no time.
        if (times_ && *times_ <= 0) return seconds;
        while (true) {
            const auto left = action_->advance(context, seconds);
            // Adds up over frames what the current round has used, since a round may be spread
            // over many of them.
            roundTime_ += seconds - left.value_or(0);
            if (!left || context.isInterrupted()) return std::nullopt;
            if (times_ && ++done_ == *times_) return left;
            // Comes before the return below, so that the next frame finds a round that has been
            // started.
            action_->start(context.node());
            // Endless rounds that take no time come one a frame.
            if (std::exchange(roundTime_, 0) < kTimeTolerance && !times_) return std::nullopt;
            // A frame of 0.25 with rounds of 0.1 completes two rounds and gives the third 0.05.
            seconds = *left;
        }
    }

private:
    ActionPtr action_;
    std::optional<int> times_;
    int done_ = 0;
    double roundTime_ = 0;
};

ActionPtr instant(std::function<void(Node&)> callback) { return std::make_unique<Call>(std::move(callback)); }

}  // namespace

ActionPtr call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

ActionPtr place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

ActionPtr show() {
    return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_unique<Sequence>(std::move(steps)); }
ActionPtr together(std::vector<ActionPtr> parts) { return std::make_unique<Together>(std::move(parts)); }
ActionPtr repeat(ActionPtr action, int times) { return std::make_unique<Repeat>(std::move(action), times); }
ActionPtr forever(ActionPtr action) { return std::make_unique<Repeat>(std::move(action), std::nullopt); }

}  // namespace engine::act
