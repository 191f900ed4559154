#pragma once

#include <map>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

/// Offers each new finger to the listeners from front to back, and follows it for those that claimed it.
class TouchDispatcher {
public:
    void handle(Node& scene, TouchPhase phase, int id, Vec2 location);
    void cancelAll();
    bool isDown(int id) const { return fingers_.contains(id); }
    /// Drops the fingers without telling anybody.
    void forget() { fingers_.clear(); }

private:
    struct Hearer {
        Weak<Node> node;
        Ref<TouchListener> listener;

        bool isListening() const;
    };
    struct Finger {
        Touch touch;
        std::vector<Hearer> claimants;
    };

    void begin(Node& scene, const Touch& touch);
    void follow(TouchPhase phase, int id, Vec2 location);

    std::map<int, Finger> fingers_;
};

/// Tells every key listener of the scene that is not paused, from front to back.
void dispatchKey(Node& scene, int keyCode);

}  // namespace engine
