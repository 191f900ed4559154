#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Canvas;
class Job;

/// How a child joins its parent. What is left out stays as the child has it.
struct Placement {
    std::optional<Vec2> at;
    std::optional<Vec2> anchor;
    std::optional<float> scale;
    std::optional<int> z;
    std::optional<int> tag;
    std::optional<std::string> name;
    std::optional<int> opacity;
    std::optional<bool> visible;
};

/// Where a node is drawn, and with which colour and opacity.
struct Pose {
    Transform transform;
    Color tint;
};

/// An element of the scene tree. A parent holds its children; a node holds its actions, timers and listeners, so their
/// callbacks may capture `this`. A node that is removed during a callback lives at least until that callback returns.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Ref<Node> create() { return make<Node>(); }
    ~Node() override;

    // The tree.

    /// `board_ = add(Sprite::require(kBoard), {.at = percent(50, 72), .scale = 2, .z = 1});`
    template <class T>
    Ref<T> add(Ref<T> child, const Placement& placement = {}) {
        attach(*child, placement);
        return child;
    }
    /// Ends the actions, timers and listeners of the whole subtree.
    void removeFromParent();
    void removeAllChildren();
    /// Changes parent; position, actions, timers and listeners stay as they are.
    void moveToParent(Node& parent, const Placement& placement = {});

    Node* parent() const { return parent_; }
    /// In drawing order. Copy the list before adding or removing children in a loop over it.
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// The first direct child of that name or tag, provided that it is a `T`.
    template <class T = Node>
    T* child(std::string_view name) const {
        return dynamic_cast<T*>(findChild(name));
    }
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    /// This node, then its descendants, each parent before its children.
    void forEachInSubtree(const std::function<void(Node&)>& visitor);
    bool isOnStage() const { return onStage_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int z() const { return z_; }
    /// Also puts the node in front of its siblings of the same z.
    void setZ(int z);

    // Geometry. Children are placed from their parent's lower left corner.

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    /// The content size, before scaling.
    virtual Size size() const { return size_; }
    virtual void setSize(Size size) { size_ = size; }
    float width() const { return size().width; }
    float height() const { return size().height; }
    /// The middle in the node's own space: where a centred child goes.
    Vec2 centre() const { return size().centre(); }
    Size scaledSize() const { return {width() * scale_.x, height() * scale_.y}; }

    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// The position names the lower left corner, while the node still scales and turns about its anchor.
    void setPlacedByCorner(bool byCorner) { placedByCorner_ = byCorner; }

    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }

    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// The turn about the vertical axis. It is only drawn: boxes and point conversion ignore it.
    float orbit() const { return orbit_; }
    void setOrbit(float degrees) { orbit_ = degrees; }

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform()(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse()(world); }
    /// In the parent's space; it ignores children, visibility and opacity.
    Rect boundingBox() const { return toParentTransform().bounds(Rect::of(size())); }
    Rect worldBox() const { return toWorldTransform().bounds(Rect::of(size())); }

    // Looks.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so are all its ancestors.
    bool isShown() const;
    int opacity() const { return color_.a; }
    void setOpacity(int opacity);
    /// Multiplies what the node draws. Its alpha is not looked at: that is the opacity.
    Color color() const { return color_.withAlpha(255); }
    void setColor(Color color) { color_ = color.withAlpha(color_.a); }
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    void setCascadeColor(bool cascade) { cascadeColor_ = cascade; }

    // Actions and timers. Both begin with the next frame, and wait while the node is off stage or paused.

    void run(ActionPtr action);
    /// An action that waits and then calls.
    void after(float seconds, std::function<void()> callback);
    void stopActions();
    bool hasActions() const;

    /// Does nothing while a timer of that key runs. The first call comes after `firstDelay`, by default one interval.
    void startTimer(std::string key, float interval, std::function<void()> callback,
                    std::optional<float> firstDelay = {});
    /// Calls with the length of each frame.
    void startFrameTimer(std::string key, std::function<void(float seconds)> callback);
    bool hasTimer(std::string_view key) const;
    void stopTimer(std::string_view key);
    void stopTimers();  ///< All but the engine's own, whose keys begin with "engine.".

    // Input. A listener hears touches anywhere, also while its node is hidden.

    Ref<TouchListener> listenToTouches(TouchHandlers handlers);
    /// Keeps every touch from what lies behind this node.
    Ref<TouchListener> swallowTouches();
    /// Adding a listener twice adds it once.
    void addTouchListener(const Ref<TouchListener>& listener);
    void listenToKeys(KeyHandler released);
    void removeListeners();
    const std::vector<Ref<TouchListener>>& touchListeners() const { return touchListeners_; }
    const std::vector<KeyHandler>& keyHandlers() const { return keyHandlers_; }

    /// Holds this node's actions, timers and listeners, not its children's.
    void setPaused(bool paused) { paused_ = paused; }
    bool isPaused() const { return paused_; }
    /// Ends the actions, timers and listeners of this node and all its descendants.
    void stopSubtree();

    /// Draws this node and its subtree.
    void visit(Canvas& canvas, const Pose& parentPose);

protected:
    // Hooks; the base versions do nothing, so overrides of these need not call them. A node enters before its
    // children and leaves after them.
    virtual void onEnter() {}
    virtual void onEnterFinished() {}
    virtual void onExit() {}

    /// Draws the node's own content. Not called at opacity 0.
    virtual void draw(Canvas& /*canvas*/, const Pose& /*pose*/) {}
    /// Draws the children of negative z, the content and the other children. Nodes that clip wrap it.
    virtual void drawSubtree(Canvas& canvas, const Pose& pose);

    /// Mirrors the node with its children about the middle of its box.
    void setMirrored(bool horizontally, bool vertically);

private:
    friend class Director;

    void attach(Node& child, const Placement& placement);
    void insertByZ(Ref<Node> child);
    Ref<Node> detach();
    Node* findChild(std::string_view name) const;
    Node* findChild(int tag) const;
    Transform transformWith(float scaleX) const;
    void startJob(ActionPtr action, std::optional<std::string> timerKey);
    void stopJobs(const std::function<bool(const Job&)>& which);
    void enter();
    void finishEntering();
    void exit();

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<std::shared_ptr<Job>> jobs_;
    std::vector<Ref<TouchListener>> touchListeners_;
    std::vector<KeyHandler> keyHandlers_;
    std::string name_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Vec2 mirror_{1, 1};
    Size size_;
    float rotation_ = 0;
    float orbit_ = 0;
    int tag_ = kNoTag;
    int z_ = 0;
    Color color_;
    bool visible_ = true;
    bool placedByCorner_ = false;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool paused_ = false;
    bool onStage_ = false;
    bool enterFinished_ = false;
};

}  // namespace engine
