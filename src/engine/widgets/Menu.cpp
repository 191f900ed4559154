/*
 * Leads a touch to one item of the menu. press() picks the item, follow() holds or releases that
 * same item as the finger moves, and lift() runs its onTap_ if the finger is still on it. Sliding
 * onto another item does not switch to it. Lifting and cancelling both end in letGo(), which puts
 * the item back to rest.
 */
#include "engine/widgets/Menu.h"

namespace engine {
namespace {

constexpr float kHeldGrowth = 1.1F;

}  // namespace

Ref<MenuItem> MenuItem::create(Ref<Node> normal, Ref<Node> selected, std::function<void()> onTap) {
    return make<MenuItem>(std::move(normal), std::move(selected), std::move(onTap));
}

Ref<MenuItem> MenuItem::withLabel(Ref<Node> label, std::function<void()> onTap) {
    // Taken before the pointer is moved away; the item then keeps the node as its child.
    Node& text = *label;
    auto item = create(std::move(label), nullptr, std::move(onTap));
    item->grows_ = true;
    // The constructor placed the label by its bottom left corner. Centred, it grows evenly to all
    // sides.
    text.setAnchor(anchor::centre);
    text.setPosition(item->centre());
    return item;
}

MenuItem::MenuItem(Ref<Node> normal, Ref<Node> selected, std::function<void()> onTap)
    : normal_(std::move(normal)), selected_(std::move(selected)), onTap_(std::move(onTap)) {
    setAnchor(anchor::centre);
    setCascadeOpacity(true);
    setCascadeColor(true);
    // A node given for both roles counts as the normal one only, or it would be added twice and
    // hidden.
    if (selected_.get() == normal_.get()) selected_ = nullptr;
    if (normal_) Node::setSize(add(normal_, {.anchor = anchor::bottomLeft})->size());
    if (selected_) add(selected_, {.anchor = anchor::bottomLeft, .visible = false});
}

bool MenuItem::isTappableAt(Vec2 location) const {
    return enabled_ && isShown() && width() > 0 && height() > 0 && Rect::of(size()).contains(toLocal(location));
}

void MenuItem::setHeld(bool held) {
    // Moves repeat the same state, and without this test each would scale the label again.
    if (std::exchange(held_, held) == held) return;
    if (grows_) {
        // Multiplying and later dividing keeps the label's own scale: 2 becomes 2.2 and then 2
        // again.
        const float factor = held ? kHeldGrowth : 1 / kHeldGrowth;
        normal_->setScale(normal_->scaleX() * factor, normal_->scaleY() * factor);
    } else if (selected_) {
        selected_->setVisible(held);
        if (normal_) normal_->setVisible(!held);
    }
}

Menu::Menu()
    : touch_(*this, {.hits = [this](Vec2 location) { return itemAt(location) != nullptr; },
                     .began = [this](const Touch& touch) { press(touch.location); },
                     .moved = [this](const Touch& touch) { follow(touch.location); },
                     .ended = [this](const Touch& touch) { lift(touch.location); },
                     .cancelled = [this] { letGo(); }}) {
    setCascadeOpacity(true);
    setCascadeColor(true);
}

bool Menu::canTap(const MenuItem* item, Vec2 location) const {
    // The parent is checked because the item may have left the menu since it was pressed.
    return enabled_ && item && item->parent() == this && item->isTappableAt(location);
}

MenuItem* Menu::itemAt(Vec2 location) const {
    // Goes from the last child to the first, so the later of two overlapping items wins.
    for (auto node = children().rbegin(); node != children().rend(); ++node) {
        auto* item = dynamic_cast<MenuItem*>(node->get());
        if (canTap(item, location)) return item;
    }
    return nullptr;
}

void Menu::press(Vec2 location) {
    pressed_ = itemAt(location);
    follow(location);
}

void Menu::follow(Vec2 location) {
    if (pressed_) pressed_->setHeld(canTap(pressed_, location));
}

void Menu::lift(Vec2 location) {
    // Holds the item through its callback, which may remove it from the menu; letGo() has already
    // cleared pressed_ by then.
    const Ref<MenuItem> item = pressed_.get();
    letGo();
    if (canTap(item, location) && item->onTap_) item->onTap_();
}

void Menu::letGo() {
    if (pressed_) pressed_->setHeld(false);
    pressed_ = {};
}

}  // namespace engine
