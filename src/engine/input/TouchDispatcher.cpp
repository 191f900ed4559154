#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Children before their parent, the front child first.
std::vector<Node*> frontToBack(Node& scene) {
    std::vector<Node*> nodes;
    scene.forEachInSubtree([&](Node& node) { nodes.push_back(&node); });
    std::ranges::reverse(nodes);
    return nodes;
}

bool hearsInput(const Node* node) {
    return node && node->isOnStage() && !node->isPaused() && !Director::get().isSceneLeaving();
}

}  // namespace

bool TouchDispatcher::Hearer::isListening() const {
    return hearsInput(node) && listener->isEnabled() && std::ranges::count(node->touchListeners(), listener) > 0;
}

void TouchDispatcher::handle(Node& scene, TouchPhase phase, int id, Vec2 location) {
    if (phase != TouchPhase::Began) return follow(phase, id, location);
    follow(TouchPhase::Cancelled, id, location);  // In case the system lost this finger's last end.
    begin(scene, {.id = id, .location = location, .previous = location, .start = location});
}

void TouchDispatcher::cancelAll() {
    while (!fingers_.empty()) {
        const Touch touch = fingers_.begin()->second.touch;
        follow(TouchPhase::Cancelled, touch.id, touch.location);
    }
}

void TouchDispatcher::begin(Node& scene, const Touch& touch) {
    std::vector<Hearer> hearers;
    for (Node* node : frontToBack(scene)) {
        for (const auto& listener : node->touchListeners()) hearers.push_back({node, listener});
    }

    Finger finger{.touch = touch};
    for (const Hearer& hearer : hearers) {
        const TouchHandlers& handlers = hearer.listener->handlers();
        if (!hearer.isListening() || !handlers.began || !handlers.began(touch)) continue;
        finger.claimants.push_back(hearer);
        if (handlers.swallows) break;
    }
    fingers_[touch.id] = std::move(finger);
}

void TouchDispatcher::follow(TouchPhase phase, int id, Vec2 location) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    Touch& touch = found->second.touch;
    touch.previous = std::exchange(touch.location, location);

    const Finger finger = found->second;
    if (phase != TouchPhase::Moved) fingers_.erase(found);
    for (const Hearer& hearer : finger.claimants) {
        const TouchHandlers& handlers = hearer.listener->handlers();
        const auto& handler = phase == TouchPhase::Moved   ? handlers.moved
                              : phase == TouchPhase::Ended ? handlers.ended
                                                           : handlers.cancelled;
        if (handler && hearer.isListening()) handler(finger.touch);
    }
}

void dispatchKey(Node& scene, int keyCode) {
    std::vector<std::pair<Weak<Node>, KeyHandler>> hearers;
    for (Node* node : frontToBack(scene)) {
        for (const KeyHandler& handler : node->keyHandlers()) hearers.emplace_back(node, handler);
    }
    for (const auto& [node, handler] : hearers) {
        if (hearsInput(node) && !node->keyHandlers().empty()) handler(keyCode);
    }
}

}  // namespace engine
