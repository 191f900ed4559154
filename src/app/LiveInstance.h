#pragma once

#include "engine/scene/Node.h"

namespace zorbi {

/// Names the one live layer of a kind. Being weak, it is cleared by the death of the layer that it points to and by no
/// other: a page that slides out cannot take its successor's place with it.
using LiveSlot = engine::Weak<engine::Node>;

template <class Kind>
LiveSlot& liveSlotOf() {
    static LiveSlot slot;
    return slot;
}

/// Gives a layer class its live instance: `class Game : public Layer, public LiveInstance<Game>`, and `becomeLive()`
/// in its set-up.
template <class T, LiveSlot& (*slot)() = liveSlotOf<T>>
class LiveInstance {
public:
    static T* getInstence() { return dynamic_cast<T*>(slot().get()); }
    /// Stores the node only when no layer is live.
    static engine::Node* setInstence(engine::Node* node) {
        if (!slot().get()) slot() = node;
        return node;
    }

protected:
    void becomeLive() { slot() = static_cast<T*>(this); }
};

}  // namespace zorbi
