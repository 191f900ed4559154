#pragma once

#include <functional>
#include <optional>

#include "engine/input/Touch.h"

namespace engine {

class Node;

/// A widget's ear for one finger at a time. Every `began` is followed by one `ended` or `cancelled`, also when the
/// widget was paused or deaf while the finger was lifted. Further fingers on the widget are claimed and ignored.
class SingleTouch {
public:
    struct Handlers {
        std::function<bool(Vec2 location)> hits;
        std::function<void(const Touch&)> began;
        std::function<void(const Touch&)> moved;
        std::function<void(const Touch&)> ended;
        std::function<void()> cancelled;
    };

    /// Listens at once, and swallows. It must be a member of `owner`.
    SingleTouch(Node& owner, Handlers handlers);
    SingleTouch(const SingleTouch&) = delete;
    SingleTouch& operator=(const SingleTouch&) = delete;

    /// For the owner's entering step: a node loses its listeners when it is removed.
    void listen();
    void cancel();
    bool isDown() const { return finger_.has_value(); }
    void setSwallows(bool swallows) { listener_->setSwallows(swallows); }

private:
    bool begin(const Touch& touch);
    void forgetFinger();
    void cancelIfLifted();

    Node& owner_;
    Handlers handlers_;
    Ref<TouchListener> listener_;
    std::optional<int> finger_;
};

}  // namespace engine
