#pragma once

#include <functional>
#include <utility>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

/// One finger. All points are in the scene's space.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchHandlers {
    /// True claims the touch: only then do the other three hear of it.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// A claimed touch goes no further.
    bool swallows = false;
};

class TouchListener final : public Object {
public:
    explicit TouchListener(TouchHandlers handlers) : handlers_(std::move(handlers)) {}

    /// Holds at once, also for touches that the listener has claimed.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setSwallows(bool swallows) { handlers_.swallows = swallows; }
    const TouchHandlers& handlers() const { return handlers_; }

private:
    TouchHandlers handlers_;
    bool enabled_ = true;
};

inline constexpr int kBackKey = 6;
using KeyHandler = std::function<void(int keyCode)>;

}  // namespace engine
