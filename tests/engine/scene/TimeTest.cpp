/*
 * Checks how actions, timers, the wall clock and physics move on with stepped time. A node in the
 * running scene does the work, and numbered callbacks record in a story what fired and in what
 * order. Some tests step the director directly with one long or odd frame, while others let the
 * stage wait through many frames. The values expected in the middle of a movement follow from the
 * elapsed share of its duration.
 */
#include <cmath>
#include <limits>
#include <numbers>

#include "support/Stage.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing_support::kOddFrameLengths;

class Time : public testing_support::Stage {
protected:
    auto tell(int event) {
        return [this, event] { story.push_back(event); };
    }

    Ref<Node> node = scene().add(Node::create());
    std::vector<int> story;
};

TEST_F(Time, InstantActionsCompleteOnTheNextFrameInTheOrderStarted) {
    // Delays that are negative or not a number count as none. The action started inside this
    // callback has to wait for the following frame, so 4 is missing after the first.
    node->after(-1, [&] {
        story.push_back(1);
        node->after(0, tell(4));
    });
    scene().after(std::nanf(""), tell(2));
    node->run(act::call(tell(3)));
    // An endless repeat of something that takes no time must not trap the frame in a loop.
    node->add(make<Sprite>())->run(act::forever(act::animate({})));
    EXPECT_TRUE(story.empty());
    child.frame();
    EXPECT_THAT(story, ElementsAre(1, 2, 3));
    child.frame();
    EXPECT_THAT(story, ElementsAre(1, 2, 3, 4));
}

TEST_F(Time, ALongFrameSkipsNoCallAndItsRestCarriesOn) {
    // The one step of a second is shared out: three delays of 0.1 use 0.3, the pair uses 0.2, and
    // the remaining 0.5 carries the move half way, to x = 50.
    node->run(act::sequence(act::repeat(act::sequence(act::delay(0.1F), tell(1)), 3),
                            act::together(act::delay(0.2F), tell(2)), act::moveTo(1, {100, 0})));
    Director::get().step(1);
    EXPECT_THAT(story, ElementsAre(1, 1, 1, 2));
    EXPECT_NEAR(node->x(), 50, 0.01);
}

TEST_F(Time, AStepOfAnyLengthCostsNoMoreThanTwoSecondsAndTimeGoesOnAfterIt) {
    for (const double seconds : kOddFrameLengths) {
        SCOPED_TRACE(seconds);
        // A finite step of more than two seconds counts as two, while the other lengths in the
        // list must pass hardly any time.
        const bool isLong = std::isfinite(seconds) && seconds > 2;
        int ticks = 0;
        story.clear();
        node->startTimer("tick", 0.025F, [&ticks] { ++ticks; });
        node->run(act::sequence(act::delay(1.5F), tell(1)));
        Director::get().step(seconds);
        // Two seconds hold 80 ticks of 0.025, and the 1.5 seconds waited below add 60 more.
        EXPECT_NEAR(ticks, isLong ? 80 : 0, 1);
        EXPECT_EQ(story, isLong ? std::vector{1} : std::vector<int>{});
        child.wait(1.5);
        EXPECT_THAT(story, ElementsAre(1));
        EXPECT_NEAR(ticks, isLong ? 140 : 60, 1);
        // The node serves every round, so a timer left running would go on into the next one.
        node->stopTimers();
    }
}

TEST_F(Time, TheSteppedWallClockTakesAnyTimeAndAnyStep) {
    for (const std::int64_t start : {std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}, std::int64_t{0},
                                     std::numeric_limits<std::int64_t>::max()}) {
        SCOPED_TRACE(start);
        setWallClock(start);
        for (const double seconds : kOddFrameLengths) {
            const std::int64_t before = wallClockMs();
            Director::get().step(seconds);
            seedRandomFromMilliseconds();
            seedRandomFromSeconds();
            EXPECT_GE(wallClockMs(), before);
            EXPECT_LE(wallClockMs(), before + (std::isfinite(seconds) && seconds > 2 ? 2000 : 0));
        }
    }
    setWallClock(1000);
    // The step of a billion seconds counts as two, which takes the clock from 1000 to 3000
    // milliseconds.
    Director::get().step(1e9);
    EXPECT_EQ(wallClockMs(), 3000);
}

TEST_F(Time, ActionsStartFromTheCurrentValueAndEndExactlyOnTarget) {
    node->setOpacity(100);
    // From 350 to 10 the short way leads through 360, so half way the angle is 0 and not 180.
    node->setRotation(350);
    node->run(act::together(act::easeBackOut(act::moveTo(1, {0.1F, 33.3F})), act::fadeOut(1), act::rotateTo(1, 10),
                            act::scaleTo(1, 0.3F), act::tintTo(1, {1, 2, 3}), act::blink(1, 3)));
    child.wait(0.1);
    // The first of the three blinks has the node hidden at this moment, and the end of the action
    // must show it again.
    EXPECT_FALSE(node->isVisible());
    child.wait(0.4);
    EXPECT_EQ(node->opacity(), 50);
    EXPECT_NEAR(node->rotation(), 0, 0.01) << "the shorter way round";
    EXPECT_GT(node->y(), 33.3F) << "overshoots";
    child.wait(0.5);
    EXPECT_FALSE(node->hasActions());
    EXPECT_EQ(node->position(), (Vec2{0.1F, 33.3F}));
    EXPECT_EQ(node->scale(), 0.3F);
    EXPECT_EQ(node->color(), (Color{1, 2, 3}));
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Time, ActionsRunOnHiddenNodesAndWaitOffStageAndFadesLeaveVisibilityAlone) {
    node->setVisible(false);
    node->setOpacity(0);
    node->run(act::fadeIn(0.5F));
    // A node outside the scene keeps its action waiting, even one without a delay, until it is
    // added.
    const auto loose = Node::create();
    loose->after(0, tell(1));
    child.wait(1);
    EXPECT_EQ(node->opacity(), 255);
    EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(story.empty());
    scene().add(loose);
    child.frame();
    EXPECT_THAT(story, ElementsAre(1));
}

TEST_F(Time, CurvesFramesAndProgressGoTheirWayAndEndOnTarget) {
    // From the origin, the curve's middle is 3/8 of each of the first two points and 1/8 of the
    // last: x = 37.5 + 12.5 = 50 and y = 37.5 + 37.5 = 75.
    node->run(act::bezierTo(1, {0, 100}, {100, 100}, {100, 0}));
    const auto timer = scene().add(make<ProgressTimer>(SpriteFrame{}, ProgressTimer::Shape::Bar));
    timer->setPercentage(20);
    timer->run(act::sequence(act::progressTo(0.5F, 60), act::progressFromTo(0.5F, 100, 0)));

    // Each side length gives a texture of its own, and lets the sprite's size show which frame it
    // has taken on.
    const auto frame = [](int side) { return SpriteFrame::whole(make<Texture>(Image(side, side))); };
    const SpriteFrame before = frame(1);
    const std::vector<SpriteFrame> frames{frame(2), frame(3)};
    const auto flipBook = scene().add(make<Sprite>(before));
    // The frames change at 0.4 and end at 0.8 seconds, so the checks at 0.25, 0.5 and 1 see the
    // first, the second and the restored picture.
    flipBook->run(act::animate({.frames = frames, .frameTime = 0.4F, .restores = true}));

    child.wait(0.25);
    EXPECT_NEAR(timer->percentage(), 40, 0.01);
    EXPECT_EQ(flipBook->frame().texture, frames[0].texture);
    child.wait(0.25);
    EXPECT_NEAR(node->position().distanceTo({50, 75}), 0, 0.01);
    EXPECT_NEAR(timer->percentage(), 100, 0.01) << "the second step has begun";
    EXPECT_EQ(flipBook->frame().texture, frames[1].texture);
    EXPECT_EQ(flipBook->size(), (Size{3, 3}));
    child.wait(0.5);
    EXPECT_EQ(node->position(), (Vec2{100, 0}));
    EXPECT_EQ(timer->percentage(), 0);
    EXPECT_EQ(flipBook->frame().texture, before.texture);
}

TEST_F(Time, RelativeMovesAddUp) {
    node->run(act::moveBy(1, {100, 0}));
    // Overlaps the first move for half a second. Each adds its own share to the position, so
    // neither overwrites the other.
    node->run(act::moveBy(0.5F, {20, 40}));
    child.wait(1);
    EXPECT_NEAR(node->position().distanceTo({120, 40}), 0, 0.01);
}

TEST_F(Time, ATimerRunsOnceKeepsItsPhaseWhileHeldAndOutlivesTheActions) {
    node->startTimer("clock", 1, tell(1));
    // The name is already in use, so this start changes nothing: the interval stays at 1 and no 2
    // is ever recorded.
    node->startTimer("clock", 0.1F, tell(2));
    child.wait(0.75);

    node->setPaused(true);
    child.wait(5);
    node->setPaused(false);
    Director::get().setPaused(true);
    child.wait(5);
    Director::get().setPaused(false);
    Director::get().stopFrames();
    child.wait(5);
    Director::get().startFrames();
    node->stopActions();

    // Of the first second 0.75 had passed before the node, the director and the frames were held
    // in turn. None of the 15 seconds waited may count, which leaves 0.25.
    EXPECT_NEAR(child.waitUntil([&] { return !story.empty(); }), 0.25, 0.001);
    child.wait(599);
    EXPECT_EQ(story, std::vector(600, 1)) << "no drift";
}

TEST_F(Time, StoppingOrPausingANodeLeavesItsChildrenAlone) {
    const auto inner = node->add(Node::create());
    inner->startTimer("tick", 0.5F, tell(1));
    inner->after(0.75F, tell(2));
    inner->listenToKeys([this](int) { story.push_back(3); });
    node->setPaused(true);
    node->stopActions();
    node->stopTimers();
    node->removeListeners();
    // Ends before the timer's second tick at 1.0, so one tick, the action and then the key make up
    // the story.
    child.wait(0.9);
    child.back();
    EXPECT_THAT(story, ElementsAre(1, 2, 3));
}

TEST_F(Time, ATimerWithoutAnIntervalFiresOnceAFrame) {
    node->startTimer("rush", 0, tell(1));
    for (int frame = 0; frame < 3; ++frame) child.frame();
    EXPECT_THAT(story, ElementsAre(1, 1, 1));
}

TEST_F(Time, ABallFliesAsHighAsItsMassAllowsAndStopsWhenDisabled) {
    runScene(Scene::createWithPhysics({0, -1000}));
    auto ball = scene().add(Node::create());
    auto body = CircleBody::attach(*ball, 100, 0.1F);
    // The mass is 0.1 * pi * 100 * 100 = 1000 pi, so this impulse gives a speed of 1000. Against a
    // pull of 1000 the ball rises 1000 - 500 = 500 in a second and is then at rest, at its
    // highest.
    body->applyImpulse({0, 1000 * 1000 * std::numbers::pi_v<float>});
    child.wait(1);
    EXPECT_NEAR(ball->y(), 500, 0.1);
    body->setEnabled(false);
    // Without the body disabled, the ball would have fallen back to 0 in this second.
    child.wait(1);
    EXPECT_NEAR(ball->y(), 500, 0.1);
}

}  // namespace
