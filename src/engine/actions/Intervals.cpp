/*
 * Makes the actions that change a node over a length of time. They are all built on `tween`: at
 * the start a reader notes a value of the node, and each frame a writer sets the value for the
 * fraction reached, working from that note. Each new start reads again, so a repeated action
 * continues from where the last round left the node. Under the back easings the fraction can go
 * below 0 or above 1, so writers have to cope with that, while the last one is exactly 1.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Sprite.h"

namespace engine::act {
namespace {

/// `read(node)` notes the starting value; `write(node, start, fraction)` works from it.
template <class Read, class Write>
IntervalPtr tween(float seconds, Read read, Write write) {
    class Tween final : public IntervalAction {
    public:
        Tween(float length, Read reader, Write writer)
            : IntervalAction(length), read_(std::move(reader)), write_(std::move(writer)) {}

    private:
        // `invoke` accepts member functions such as `&Node::position` as well as lambdas.
        void begin(Node& node) override { start_ = std::invoke(read_, node); }
        void step(Node& node, float fraction) override { write_(node, start_, fraction); }

        Read read_;
        Write write_;
        // Its type is whatever the reader returns. The writer gets it as a modifiable reference,
        // so it can also carry state from frame to frame, as in `moveBy`.
        std::invoke_result_t<Read, Node&> start_{};
    };
    return std::make_unique<Tween>(seconds, std::move(read), std::move(write));
}

/// For actions that do not depend on where the node stands.
template <class Write>
IntervalPtr tween(float seconds, Write write) {
    return tween(
        seconds, [](Node&) { return 0; }, [write](Node& node, int, float t) { write(node, t); });
}

Vec2 mix(Vec2 from, Vec2 to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

std::uint8_t mixChannel(int from, int to, float t) {
    const float value = std::lerp(static_cast<float>(from), static_cast<float>(to), t);
    // An overshooting fade from 0 to 255 can ask for about 280, which would wrap round in a byte
    // without the clamp.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

Vec2 scaleOf(Node& node) { return {node.scaleX(), node.scaleY()}; }
void setScale(Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); }
// The cast is to a reference, so a node of another kind raises std::bad_cast. The same holds for
// `asSprite`.
ProgressTimer& asTimer(Node& node) { return dynamic_cast<ProgressTimer&>(node); }
Sprite& asSprite(Node& node) { return dynamic_cast<Sprite&>(node); }

float backIn(float t) {
    constexpr float kOvershoot = 1.7F;  // About a tenth of the way.
    // Gives 0 at 0 and 1 at 1 but dips below 0 between them: at t = 0.5 it is 0.25 * (1.35 - 1.7)
    // = -0.0875.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

// Writes nothing; its length alone makes a sequence wait.
IntervalPtr delay(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

IntervalPtr moveTo(float seconds, Vec2 position) {
    return tween(seconds, &Node::position,
                 [position](Node& node, Vec2 start, float t) { node.setPosition(mix(start, position, t)); });
}

IntervalPtr moveBy(float seconds, Vec2 offset) {
    struct Path {
        Vec2 origin;
        Vec2 last;
    };
    return tween(
        seconds,
        [](Node& node) {
            return Path{node.position(), node.position()};
        },
        [offset](Node& node, Path& path, float t) {
            // If this move last put x at 10 and another has since made it 13, the origin shifts by
            // 3. Writing from a fixed start would undo the other's move.
            path.origin += node.position() - path.last;  // What others have moved the node by meanwhile.
            path.last = path.origin + offset * t;
            node.setPosition(path.last);
        });
}

IntervalPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return tween(seconds, &Node::position, [=](Node& node, Vec2 start, float t) {
        // Repeated mixing of neighbouring points yields a cubic Bezier curve. It begins at `start`
        // and finishes at `end`; the control points only pull it towards them.
        const Vec2 middle = mix(control1, control2, t);
        node.setPosition(mix(mix(mix(start, control1, t), middle, t), mix(middle, mix(control2, end, t), t), t));
    });
}

IntervalPtr scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

IntervalPtr scaleTo(float seconds, float scaleX, float scaleY) {
    const Vec2 end{scaleX, scaleY};
    return tween(seconds, &scaleOf, [end](Node& node, Vec2 start, float t) { setScale(node, mix(start, end, t)); });
}

IntervalPtr rotateTo(float seconds, float degrees) {
    return tween(seconds, &Node::rotation, [degrees](Node& node, float start, float t) {
        // The remainder brings the turn into -180 to 180. From 350 to 10 the difference of -340
        // becomes 20, so the node goes from -10, the same angle as 350, up to 10.
        node.setRotation(degrees - std::remainder(degrees - start, 360.0F) * (1 - t));
    });
}

IntervalPtr rotateBy(float seconds, float degrees) {
    // The angle is not reduced, so 720 makes two full turns.
    return tween(seconds, &Node::rotation,
                 [degrees](Node& node, float start, float t) { node.setRotation(start + degrees * t); });
}

IntervalPtr fadeTo(float seconds, int opacity) {
    return tween(seconds, &Node::opacity,
                 [opacity](Node& node, int start, float t) { node.setOpacity(mixChannel(start, opacity, t)); });
}

IntervalPtr fadeIn(float seconds) { return fadeTo(seconds, 255); }
IntervalPtr fadeOut(float seconds) { return fadeTo(seconds, 0); }

IntervalPtr tintTo(float seconds, Color color) {
    return tween(seconds, &Node::color, [color](Node& node, Color start, float t) {
        node.setColor(
            {mixChannel(start.r, color.r, t), mixChannel(start.g, color.g, t), mixChannel(start.b, color.b, t)});
    });
}

IntervalPtr blink(float seconds, int times) {
    return tween(seconds, &Node::isVisible, [times](Node& node, bool wasVisible, float t) {
        // Each blink hides the node for its first half and shows it for the second: with 2 blinks
        // it is hidden up to t = 0.25 and again from 0.5 to 0.75. The end restores the visibility
        // found at the start.
        node.setVisible(t >= 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.0F) >= 0.5F);
    });
}

IntervalPtr orbit(float seconds, float fromDegrees, float byDegrees) {
    return tween(seconds, [=](Node& node, float t) { node.setOrbit(fromDegrees + byDegrees * t); });
}

IntervalPtr animate(Animation animation) {
    // Count and length are taken before the animation is moved into the writer below.
    const auto count = static_cast<float>(animation.frames.size());
    const float seconds = animation.frameTime * count;
    return tween(
        seconds, [](Node& node) { return asSprite(node).frame(); },
        [animation = std::move(animation), count](Node& node, const SpriteFrame& before, float t) {
            // Must come first: with no frames the clamp's upper bound would be -1, below its lower
            // one.
            if (animation.frames.empty()) return;
            // Of 4 frames, t = 0.5 picks index 2. At t = 1 the product is 4, which the clamp
            // brings back to the last index, 3.
            const auto index = static_cast<std::size_t>(std::clamp(t * count, 0.0F, count - 1));
            const SpriteFrame& frame = t >= 1 && animation.restores ? before : animation.frames[index];
            Sprite& sprite = asSprite(node);
            // Sets the frame only when the picture changes, as one frame usually lasts for several
            // steps.
            if (sprite.frame().texture != frame.texture || sprite.frame().area != frame.area) sprite.setFrame(frame);
        });
}

IntervalPtr progressTo(float seconds, float percent) {
    return tween(
        seconds, [](Node& node) { return asTimer(node).percentage(); },
        [percent](Node& node, float start, float t) { asTimer(node).setPercentage(std::lerp(start, percent, t)); });
}

IntervalPtr progressFromTo(float seconds, float fromPercent, float toPercent) {
    return tween(seconds,
                 [=](Node& node, float t) { asTimer(node).setPercentage(std::lerp(fromPercent, toPercent, t)); });
}

IntervalPtr easeBackIn(IntervalPtr action) {
    // Changes the given action itself, and its length stays the same. An action holds one curve,
    // so a second easing replaces the first.
    action->setEasing(backIn);
    return action;
}

IntervalPtr easeBackOut(IntervalPtr action) {
    // The same curve run backwards from the end: at t = 0.5 it gives 1.0875, past the goal, and it
    // still reaches 1 at t = 1.
    action->setEasing([](float t) { return 1 - backIn(1 - t); });
    return action;
}

}  // namespace engine::act
