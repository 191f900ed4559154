#pragma once

#include "engine/input/SingleTouch.h"
#include "engine/scene/Node.h"

namespace engine {

/// A window onto taller content that the finger moves up and down, with a bounce at either end. Anchored at its lower
/// left. What scrolls goes into `content()`; the view's other children stay where they are and are not clipped.
class ScrollView : public Node {
public:
    static Ref<ScrollView> create() { return make<ScrollView>(); }
    ScrollView();

    Node& content() const { return *content_; }
    /// Never smaller than the view. Scrolls to the top.
    void setContentSize(Size size);
    /// Scrolls to the top.
    void setSize(Size size) override;
    /// How far the content is scrolled from its top; beyond either end while it bounces.
    float offset() const { return offset_; }

    /// Both are on by default.
    void setTouchEnabled(bool enabled);
    void setSwallows(bool swallows);

    /// The bar at the right edge, above the view's children of z 1 and below. By default it shows only while the
    /// content moves.
    void setBarAlwaysShown(bool always);
    float barWidth() const;
    void setBarWidth(float width);
    /// How far the bar's middle line is from the right edge, and its ends from the top and bottom.
    Vec2 barInset() const;

protected:
    void onEnter() override { touch_.listen(); }
    void onExit() override;

private:
    bool isTouchableAt(Vec2 location) const;
    float range() const;
    float overshoot() const;
    void scrollTo(float offset);
    void placeBar();
    void grab();
    void drag(float distance);
    void move(float seconds);
    void coast(float seconds);
    void rest();

    Ref<Node> window_;
    Ref<Node> content_;
    Ref<Node> bar_;
    Size wantedContentSize_;
    SingleTouch touch_;
    float offset_ = 0;
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    bool touchEnabled_ = true;
    bool barAlwaysShown_ = false;
};

}  // namespace engine
