/*
 * Drives a scroll view with a simulated finger and checks its position, bouncing, touch handling
 * and clipping. The tests call `build` first and then read either the view's own offset or the
 * content's box in the scene. Two scales are in play: fingers move in scene units, and two of
 * those make one unit of the view.
 */
#include "support/Stage.h"

namespace {

using namespace engine;

/// The view covers (100, 100) to (700, 700) of the scene, at scale 2, and has 700 of its own units to scroll.
class ScrollViewTest : public testing_support::Stage {
protected:
    void build() {
        view = scene().add(ScrollView::create(), {.at = Vec2{100, 100}, .scale = 2});
        // A width of 0 makes the content as wide as the view, even though the view gets its size
        // later. The height leaves 1000 - 300 = 700 units to scroll.
        view->setContentSize({0, 1000});
        view->setSize({300, 300});
    }

    // Leaves the finger down, so the caller has to lift or cancel it. The wait lets the finger
    // come to rest, so that lifting it does not throw the content.
    void dragAndHold(float from, float to) {
        child.press({300, from});
        child.moveTo({300, to});
        child.wait(0.5);
    }

    float contentTop() const { return view->content().worldBox().top(); }

    Ref<ScrollView> view;
};

TEST_F(ScrollViewTest, StartsAtTheTopAndFollowsTheFinger) {
    build();
    EXPECT_EQ(view->content().size(), (Size{300, 1000}));
    EXPECT_FLOAT_EQ(contentTop(), 700);
    dragAndHold(200, 500);
    child.lift({300, 500});
    child.wait(1);
    EXPECT_NEAR(contentTop(), 1000, 1);
    // Content smaller than the view is stretched to fill it, and the earlier scroll position is
    // given up.
    view->setContentSize({0, 1});
    EXPECT_EQ(view->content().worldBox(), view->worldBox());
}

TEST_F(ScrollViewTest, BouncesBackFromBothEnds) {
    build();
    dragAndHold(600, 400);
    // Past the end the content follows at half the finger's pace: 200 down moves the top from 700
    // to 600.
    EXPECT_FLOAT_EQ(contentTop(), 600);
    child.cancel({300, 400});
    view->stopTimers();  // The view's own motion is not among them.
    child.wait(1);
    EXPECT_EQ(view->offset(), 0);

    // The drag covers 500 of the scene, which is 250 units, so the motion after the release has to
    // carry the view past 700 before it settles there.
    child.drag({{300, 150}, {300, 650}}, 150);
    child.waitUntil([&] { return view->offset() > 700; }, 1);
    child.wait(1.5);
    EXPECT_EQ(view->offset(), 700);
}

TEST_F(ScrollViewTest, IgnoresTouchesOutsideOrWhileDisabledAndCanLetThemThrough) {
    build();
    int touchesBehind = 0;
    // Returns true to claim the touch, and counts what the view lets through: first the drag that
    // starts below the view at 50, then the one while it is disabled.
    scene().listenToTouches({.began = [&](const Touch&) { return ++touchesBehind > 0; }});
    child.drag({{300, 50}, {300, 600}});
    view->setTouchEnabled(false);
    child.drag({{300, 200}, {300, 600}});
    EXPECT_EQ(view->offset(), 0);
    view->setTouchEnabled(true);
    child.tap(Vec2{300, 200});
    EXPECT_EQ(touchesBehind, 2);
    view->setSwallows(false);
    child.drag({{300, 200}, {300, 600}});
    EXPECT_EQ(touchesBehind, 3);
    EXPECT_GT(view->offset(), 0);
}

TEST_F(ScrollViewTest, ClipsOnlyItsContentAndShowsTheBarAsAsked) {
    openDisplay(testing_support::kPhone, Display::OffScreen);
    build();
    view->content().add(make<ColorLayer>(kWhite, Size{400, 1000}));
    // Added to the view and not to its content, so it is not clipped: it reaches up to 100 + 2 *
    // 400 = 900 and shows at 800, above the view's top at 700.
    view->add(make<ColorLayer>(kRed, Size{10, 400}), {.z = 1});
    // The picture counts its rows from the top, the scene from the bottom.
    const auto colorAt = [&](int x, int y) { return screenshot().pixel(x, 1920 - y); };
    EXPECT_EQ(colorAt(300, 105), kWhite);
    EXPECT_EQ(colorAt(300, 95), kBlack);
    EXPECT_EQ(colorAt(705, 300), kBlack);
    EXPECT_EQ(colorAt(110, 800), kRed);

    // The content is white here, so another colour at x = 660 means the bar.
    const auto barIsAt = [&](int y) { return colorAt(660, y) != kWhite; };
    EXPECT_FALSE(barIsAt(620));
    // 1400 of the scene are the full 700 units, which takes the bar to the lower end.
    dragAndHold(150, 1550);
    EXPECT_TRUE(barIsAt(180));
    EXPECT_FALSE(barIsAt(620));
    child.lift({300, 1550});
    child.wait(1);
    EXPECT_FALSE(barIsAt(180));
    view->setBarAlwaysShown(true);
    EXPECT_TRUE(barIsAt(180));
}

}  // namespace
