/*
 * Keeps the tree of nodes, tells them when they come on and go off stage, and turns their geometry
 * and colours into what is drawn. The children stay sorted by z, which insertion and drawing both
 * rely on. Joining a parent on stage runs the entering hooks in two passes, and removal runs the
 * leaving hooks before the link to the parent is cut. Drawing hands each parent's transform and
 * tint down to its children.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/actions/Scheduler.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// How wide something flat at `x` looks when it is turned, to an eye in front of the middle of the screen that takes in
/// its height in 60 degrees. Off the middle, it is seen edge on before or after a quarter turn.
float widthSeen(float degrees, float x) {
    const Size screen = visibleSize();
    const float eyeDistance = screen.height / 2 / std::tan(toRadians(30));
    // On a screen 1920 high the eye is about 1663 away, so at 90 degrees a node 166 right of the
    // middle still shows a tenth of its width. A negative result draws the node mirrored.
    return std::cos(toRadians(degrees)) + (x - screen.width / 2) / eyeDistance * std::sin(toRadians(degrees));
}

}  // namespace

Node::~Node() {
    // Whoever holds a child beyond this point must not get callbacks that were written for this node.
    stopSubtree();
    // A child that is held elsewhere outlives this node and would keep a dangling pointer.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::attach(Node& child, const Placement& placement) {
    if (child.parent_) throw std::logic_error("the node already has a parent");
    if (placement.at) child.setPosition(*placement.at);
    if (placement.anchor) child.setAnchor(*placement.anchor);
    if (placement.scale) child.setScale(*placement.scale);
    if (placement.z) child.z_ = *placement.z;
    if (placement.tag) child.setTag(*placement.tag);
    if (placement.name) child.setName(*placement.name);
    if (placement.opacity) child.setOpacity(*placement.opacity);
    if (placement.visible) child.setVisible(*placement.visible);

    child.parent_ = this;
    // The placement has to be applied by now, since its z decides the place in the list.
    insertByZ(&child);
    if (onStage_) {
        child.enter();
        child.finishEntering();
    } else {
        // Matters for a child moved over from a parent on stage: detaching runs no hooks, so it
        // leaves the stage here.
        child.exit();
    }
}

void Node::insertByZ(Ref<Node> child) {
    // The place after all siblings of equal z: among 0, 0, 1 a new 0 lands at index 2 and is drawn
    // over the older ones.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, [](const Ref<Node>& c) { return c->z_; });
    children_.insert(place, std::move(child));
}

Ref<Node> Node::detach() {
    // Keeps the node alive while the parent's list drops what may be the last reference.
    Ref<Node> self = this;
    if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, self);
    return self;
}

void Node::removeFromParent() {
    if (!parent_) return;
    Ref<Node> self = this;
    // Comes before detaching, so that onExit can still reach the parent.
    exit();
    const auto ownJobs = std::exchange(jobs_, {});
    for (const auto& job : ownJobs) job->stopForRemoval();
    stopSubtree();
    detach();
    Director::get().releaseLater(std::move(self));
}

void Node::removeAllChildren() {
    for (const auto& child : std::vector(children_)) child->removeFromParent();
}

// The reference from `detach` lasts until `attach` has returned. Between two parents on stage no
// entering or leaving hook runs.
void Node::moveToParent(Node& parent, const Placement& placement) { parent.attach(*detach(), placement); }

void Node::setZ(int z) {
    z_ = z;
    if (!parent_) return;
    Ref<Node> self = this;
    std::erase(parent_->children_, self);
    parent_->insertByZ(std::move(self));
}

Node* Node::findChild(std::string_view name) const {
    const auto found = std::ranges::find_if(children_, [name](const Ref<Node>& c) { return c->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find_if(children_, [tag](const Ref<Node>& c) { return c->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::forEachInSubtree(const std::function<void(Node&)>& visitor) {
    visitor(*this);
    for (const auto& child : std::vector(children_)) child->forEachInSubtree(visitor);
}

// The hooks may add and remove nodes, so each of these walks a copy and skips what has changed meanwhile.

void Node::enter() {
    // A child added by onEnter has already entered through `attach`; the flag keeps its hooks from
    // running twice.
    if (std::exchange(onStage_, true)) return;
    onEnter();
    for (const auto& child : std::vector(children_)) {
        if (onStage_ && child->parent_ == this) child->enter();
    }
}

void Node::finishEntering() {
    if (!onStage_ || std::exchange(enterFinished_, true)) return;
    onEnterFinished();
    for (const auto& child : std::vector(children_)) child->finishEntering();
}

void Node::exit() {
    if (!std::exchange(onStage_, false)) return;
    enterFinished_ = false;
    for (const auto& child : std::vector(children_)) child->exit();
    onExit();
}

Transform Node::transformWith(float scaleX) const {
    const Size box = size();
    const Vec2 pivot{anchor_.x * box.width, anchor_.y * box.height};
    Transform result{{scaleX, 0}, {0, scale_.y}, {}};
    if (rotation_ != 0) {
        const float cosine = std::cos(toRadians(rotation_));
        const float sine = std::sin(toRadians(rotation_));
        result = Transform{{cosine, -sine}, {sine, cosine}, {}} * result;
    }
    // Puts the anchor point on the position. A 100 by 50 box with a centred anchor, scale 2 and
    // position (300, 200) has its pivot at (100, 50) after scaling, so its origin is (200, 150).
    result.origin = (placedByCorner_ ? position_ + pivot : position_) - result(pivot);
    if (mirror_ == Vec2{1, 1}) return result;
    const Vec2 shift{mirror_.x < 0 ? box.width : 0, mirror_.y < 0 ? box.height : 0};
    // Mirroring applies first, in the node's own space, and the shift keeps the box in place: at
    // width 100, x 30 becomes 70.
    return result * Transform{{mirror_.x, 0}, {0, mirror_.y}, shift};
}

Transform Node::toParentTransform() const { return transformWith(scale_.x); }

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

void Node::setMirrored(bool horizontally, bool vertically) {
    mirror_ = {horizontally ? -1.0F : 1.0F, vertically ? -1.0F : 1.0F};
}

bool Node::isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

void Node::setOpacity(int opacity) { color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }

void Node::visit(Canvas& canvas, const Pose& parentPose) {
    if (!visible_) return;
    Color inherited = kWhite;
    // Without cascading, a child starts from white at full opacity, whatever tint its parent has.
    if (parent_ && parent_->cascadeColor_) inherited = parentPose.tint.withAlpha(255);
    if (parent_ && parent_->cascadeOpacity_) inherited.a = parentPose.tint.a;
    const Color tint = color_ * inherited;
    const float scaleX = orbit_ == 0 ? scale_.x : scale_.x * widthSeen(orbit_, parentPose.transform(position_).x);
    drawSubtree(canvas, {parentPose.transform * transformWith(scaleX), tint});
}

void Node::drawSubtree(Canvas& canvas, const Pose& pose) {
    // The list itself is walked, not a copy, so nothing drawn here may add, remove or reorder this
    // node's children. At opacity 0 only the node's own content is skipped.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(canvas, pose);
    if (pose.tint.a > 0) draw(canvas, pose);
    for (; child != children_.end(); ++child) (*child)->visit(canvas, pose);
}

}  // namespace engine
