#pragma once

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

private:
    Ref<Node> content_;
};

}  // namespace engine
