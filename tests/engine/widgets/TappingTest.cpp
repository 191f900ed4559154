// What menu items and buttons have in common, and then what sets them apart.

#include "support/Stage.h"

namespace {

using namespace engine;

constexpr Vec2 kInside{500, 500};
// The pictures are 100 by 100 around (500, 500), so the tap area ends at 550 and this point lies
// just above it.
constexpr Vec2 kOutside{500, 551};

enum class Kind { MenuItem, Button };

// Runs the TEST_P cases once for each kind. Tests written with TEST_F have no parameter to ask
// for, which is why `build` takes the kind as an argument.
class TappingTest : public testing_support::Stage, public testing::WithParamInterface<Kind> {
protected:
    TappingTest() {
        // The pictures have to exist before a widget is made, since widgets name them when they
        // are created.
        for (const char* name : {"normal.png", "pressed.png", "disabled.png"}) {
            EXPECT_TRUE(Image(100, 100, kRed).savePng(scratch.path() + name));
        }
        // Counts the touches that the widgets do not swallow.
        scene().listenToTouches({.began = [this](const Touch&) { return ++touchesBehind > 0; }});
        page = scene().add(Node::create());
    }

    // Hides the difference between the two kinds behind `widget`, `target`, `setEnabled` and
    // `looksHeld`. A button is both listener and target, whereas a menu listens on behalf of its
    // item. The functions hold raw pointers to the widget, so they must not be called once it is
    // gone.
    void build(Kind kind) {
        const auto tapped = [this] {
            ++taps;
            // Looked up at the time of the tap, so a test can still set it after `build`.
            afterTap();
        };
        if (kind == Kind::Button) {
            auto button = page->add(Button::create({"normal.png", "pressed.png"}, tapped), {.at = kInside});
            widget = target = button.get();
            setEnabled = [raw = button.get()](bool enabled) { raw->setEnabled(enabled); };
            looksHeld = [raw = button.get()] { return raw->frame().name == "pressed.png"; };
        } else {
            widget = page->add(Menu::create());
            const auto pressed = Sprite::require("pressed.png");
            auto item = widget->add(MenuItem::create(Sprite::require("normal.png"), pressed, tapped), {.at = kInside});
            target = item;
            setEnabled = [raw = item.get()](bool enabled) { raw->setEnabled(enabled); };
            // An item has a sprite of its own for the pressed state, so its visibility tells what
            // a button tells by its frame.
            looksHeld = [pressed] { return pressed->isVisible(); };
        }
    }

    // A strong reference, so the page and what is on it survive being taken out of the scene.
    Ref<Node> page;
    Weak<Node> widget;  ///< What listens.
    // Weak, so that a test can see whether the node was destroyed after its removal.
    Weak<Node> target;  ///< What is tapped.
    std::function<void(bool)> setEnabled;
    std::function<bool()> looksHeld;
    std::function<void()> afterTap = [] {};
    int taps = 0;
    int touchesBehind = 0;
};

INSTANTIATE_TEST_SUITE_P(Widgets, TappingTest, testing::Values(Kind::MenuItem, Kind::Button));

TEST_P(TappingTest, FiresOnlyWhenLiftedInsideAndSwallowsOnlyItsOwnTouches) {
    build(GetParam());
    child.press(kInside);
    EXPECT_TRUE(looksHeld());
    child.moveTo(kOutside);
    EXPECT_FALSE(looksHeld());
    child.lift(kOutside);
    // Starts outside, so the widget leaves it to the scene even though it ends inside. It is the
    // one touch counted behind.
    child.drag({kOutside, kInside});
    child.press(kInside);
    child.cancel(kInside);
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(looksHeld());

    // Leaving the area does not give up the touch: coming back before the lift still makes a tap.
    child.drag({kInside, kOutside, kInside});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(touchesBehind, 1);
}

TEST_P(TappingTest, NeverFiresWhenHiddenOrDisabledBeforeOrDuringTheTouch) {
    build(GetParam());
    const std::function<void(bool)> switches[] = {setEnabled, [&](bool on) { target->setVisible(on); },
                                                  [&](bool on) { page->setVisible(on); }};
    // Each round presses while the widget is on and lifts while it is off, then taps while it is
    // off. The press is swallowed and the tap passes through, which makes one touch behind per
    // round and three in all.
    for (const auto& turn : switches) {
        child.press(kInside);
        turn(false);
        child.lift(kInside);
        child.tap(kInside);
        turn(true);
        EXPECT_FALSE(looksHeld());
    }
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(touchesBehind, 3);
}

TEST_P(TappingTest, IgnoresASecondFinger) {
    build(GetParam());
    child.press(kInside, 0);
    child.press(kInside, 1);
    child.lift(kInside, 1);
    child.frame();
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(looksHeld());
    child.lift(kInside, 0);
    EXPECT_EQ(taps, 1);
    // The second finger is ignored but still swallowed, so nothing reaches the scene.
    EXPECT_EQ(touchesBehind, 0);
}

TEST_P(TappingTest, RecoversWhenItMissedTheEndOfATouch) {
    build(GetParam());
    // A paused widget does not hear the lift, so it goes on believing that the finger is down.
    const auto missTheEnd = [&] {
        child.press(kInside);
        widget->setPaused(true);
        child.lift(kInside);
        widget->setPaused(false);
    };
    missTheEnd();
    child.frame();
    EXPECT_FALSE(looksHeld());
    // No frame passes between the missed end and the next press, so the press itself has to clear
    // the stale touch, whether it comes from the same finger or another. The missed lifts count
    // for nothing, which leaves two taps.
    for (const int finger : {0, 1}) {
        missTheEnd();
        child.press(kInside, finger);
        child.lift(kInside, finger);
    }
    EXPECT_EQ(taps, 2);
}

TEST_P(TappingTest, WorksAgainAfterRemovalInMidTouch) {
    build(GetParam());
    child.press(kInside);
    page->removeFromParent();
    scene().add(page);
    EXPECT_FALSE(looksHeld());
    // The lift belongs to the touch that the removal ended, so the single tap comes from the next
    // line.
    child.lift(kInside);
    child.tap(kInside);
    EXPECT_EQ(taps, 1);
}

TEST_P(TappingTest, MayBeRemovedByItsOwnCallback) {
    build(GetParam());
    afterTap = [&] { target->removeFromParent(); };
    child.tap("normal.png");
    child.tap(kInside);
    EXPECT_EQ(taps, 1);
    // The node is really gone, so nothing kept it alive after its callback had returned.
    EXPECT_FALSE(target);
}

TEST_F(TappingTest, AMenuItemsBoxIsItsTapAreaWhateverItShows) {
    const auto menu = page->add(Menu::create());
    // Lets the touches through, so that the count behind at the end confirms that all three taps
    // took place.
    menu->setSwallows(false);
    const auto count = [this] { ++taps; };
    // Without pictures the item has no size and cannot be hit. Once it is given one it can,
    // although its opacity is still 0.
    const auto blank = menu->add(MenuItem::create(nullptr, nullptr, count), {.at = kInside, .opacity = 0});
    child.tap(kInside);
    EXPECT_EQ(taps, 0);
    blank->setSize({100, 100});
    child.tap(kInside);
    EXPECT_EQ(taps, 1);

    const auto label = Label::create("Skip", {.size = 40});
    // A hidden label still gives the item its area, and the tap leaves the label's visibility and
    // scale as they were.
    label->setVisible(false);
    child.tap(*menu->add(MenuItem::withLabel(label, count), {.at = percent(50, 80)}));
    EXPECT_EQ(taps, 2);
    EXPECT_FALSE(label->isVisible());
    EXPECT_FLOAT_EQ(label->scale(), 1);
    EXPECT_EQ(touchesBehind, 3);
}

TEST_F(TappingTest, AMenuItemRemovedUnderTheFingerDoesNotFire) {
    build(Kind::MenuItem);
    child.press(kInside);
    // The menu, which does the listening, stays in the scene and still gets the move and the lift
    // for an item that is gone.
    target->removeFromParent();
    child.moveTo(kInside);
    child.lift(kInside);
    EXPECT_EQ(taps, 0);
}

TEST_F(TappingTest, ADisabledButtonShowsItsDisabledPictureIfItHasOne) {
    const auto button = Button::create({.normal = "normal.png", .disabled = "disabled.png"}, {});
    button->setEnabled(false);
    EXPECT_EQ(button->frame().name, "disabled.png");
    // The button is still disabled here. Without a picture for that state it falls back to the
    // normal one, and new pictures show at once.
    button->setPictures({.normal = "normal.png"});
    EXPECT_EQ(button->frame().name, "normal.png");
}

}  // namespace
