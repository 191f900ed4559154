#pragma once

#include <functional>

#include "engine/input/SingleTouch.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Something to tap in a menu, anchored at its centre. Its box is the tap area, whatever it shows.
class MenuItem : public Node {
public:
    /// Has the size of `normal`, and shows `selected` in its place while it is held. Either may be null.
    static Ref<MenuItem> create(Ref<Node> normal, Ref<Node> selected, std::function<void()> onTap);
    /// Has the size of the label, and grows a little while it is held.
    static Ref<MenuItem> withLabel(Ref<Node> label, std::function<void()> onTap);

    MenuItem(Ref<Node> normal, Ref<Node> selected, std::function<void()> onTap);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    friend class Menu;

    bool isTappableAt(Vec2 location) const;
    void setHeld(bool held);

    Ref<Node> normal_;
    Ref<Node> selected_;
    std::function<void()> onTap_;
    bool grows_ = false;
    bool held_ = false;
    bool enabled_ = true;
};

/// A layer at (0, 0) whose `MenuItem` children fire when a finger is lifted inside them. Its opacity reaches them.
class Menu : public Layer {
public:
    static Ref<Menu> create() { return make<Menu>(); }
    Menu();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// On by default.
    void setSwallows(bool swallows) { touch_.setSwallows(swallows); }

protected:
    void onEnter() override { touch_.listen(); }
    void onExit() override { touch_.cancel(); }

private:
    bool canTap(const MenuItem* item, Vec2 location) const;
    MenuItem* itemAt(Vec2 location) const;
    void press(Vec2 location);
    void follow(Vec2 location);
    void lift(Vec2 location);
    void letGo();

    SingleTouch touch_;
    Weak<MenuItem> pressed_;
    bool enabled_ = true;
};

}  // namespace engine
