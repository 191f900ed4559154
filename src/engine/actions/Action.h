#pragma once

#include <memory>
#include <optional>

namespace engine {

class Node;

/// The node that an action runs on, and whether it may go on after a callback.
class ActionContext {
public:
    explicit ActionContext(Node& node) : node_(&node) {}

    Node& node() const { return *node_; }
    /// A callback has stopped the action, replaced the scene or ended the engine.
    bool isInterrupted() const;
    /// The action was stopped because its own node was taken out of the tree.
    bool wasRemoved() const { return state_ == State::Removed; }

protected:
    enum class State { Running, Removed, Stopped };
    State state_ = State::Running;

private:
    Node* node_;
};

/// Something that happens to a node over time. An action belongs to the one node that runs it.
class Action {
public:
    virtual ~Action() = default;

    /// Called before the first `advance`, and again for every repetition.
    virtual void start(Node& node) = 0;
    /// Returns the part of `seconds` that is left once the action is done, and nothing while it goes on.
    virtual std::optional<double> advance(ActionContext& context, double seconds) = 0;
    /// Whether this is a plain callback, which still runs directly after its node's removal.
    virtual bool isCall() const { return false; }
};

using ActionPtr = std::unique_ptr<Action>;

/// An action of a fixed length that is told each frame how far it has come. Derive from it for an action of your own.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration) : duration_(duration) {}

    float duration() const { return duration_; }
    /// Bends the fraction that `step` is given; the curve maps 0 to 0 and 1 to 1.
    void setEasing(float (*curve)(float)) { easing_ = curve; }

    void start(Node& node) final;
    std::optional<double> advance(ActionContext& context, double seconds) final;

protected:
    virtual void begin(Node& /*node*/) {}
    /// The last call has a fraction of exactly 1.
    virtual void step(Node& node, float fraction) = 0;

private:
    float duration_;
    double elapsed_ = 0;
    float (*easing_)(float) = nullptr;
};

using IntervalPtr = std::unique_ptr<IntervalAction>;

/// Frame times are rounded, so a wait that falls short by less than this is over.
inline constexpr double kTimeTolerance = 1e-5;

}  // namespace engine
