/*
 * Checks how a finger is matched to a stroke, by feeding single points to a StrokeFollower without
 * any page or screen. pressedLine hands out a follower that is already pressed at the start of a
 * straight line, slide moves it along, and the tests then read the outcome, the remaining points
 * or the pen.
 */
#include <gtest/gtest.h>

#include "homework/letters/StrokeFollower.h"

namespace {

using engine::Vec2;
using zorbi::StrokeFollower;
using enum StrokeFollower::Outcome;

constexpr float kTolerance = 20;

/// Along the x axis from 0 to 400.
StrokeFollower pressedLine(int gap = 20) {
    // A smaller gap gives more points on the same line: 21 at a gap of 20, 81 at a gap of 5.
    std::vector<Vec2> points;
    for (int x = 0; x <= 400; x += gap) points.push_back({static_cast<float>(x), 0});
    StrokeFollower follower(points, kTolerance);
    follower.press();
    return follower;
}

// Moves 5 beside the line, well within the tolerance. A failed ASSERT here leaves only this
// helper, and the calling test carries on.
void slide(StrokeFollower& follower, int from, int to) {
    for (int x = from; x <= to; x += 20) ASSERT_EQ(follower.move({static_cast<float>(x), 5}), OnTrack) << x;
}

TEST(StrokeFollower, FinishesWithinTwoTolerancesOfTheEnd) {
    StrokeFollower follower = pressedLine();
    slide(follower, 20, 340);
    // 360 is 400 less twice the tolerance of 20.
    EXPECT_EQ(follower.move({360, 0}), Finished);
}

TEST(StrokeFollower, ARingDoesNotEndWhereItBegins) {
    StrokeFollower ring({{0, 0}, {20, 0}, {40, 20}, {20, 40}, {0, 20}, {0, 2}}, kTolerance);
    ring.press();
    // The last point, (0, 2), is close to the finger from the very beginning, so nearness to the
    // end alone must not finish a stroke.
    EXPECT_EQ(ring.move({1, 1}), OnTrack);
}

TEST(StrokeFollower, AJumpOrAStrayLosesOnlyTheCurrentTouch) {
    // Both start from a finger at (200, 5): one jumps 41 along the line, the other drifts away
    // sideways in two moves.
    const std::vector<std::vector<Vec2>> mistakes = {{{241, 5}}, {{200, 40}, {200, 70}}};
    for (const auto& mistake : mistakes) {
        StrokeFollower follower = pressedLine();
        slide(follower, 20, 100);
        follower.lift();
        follower.press();
        slide(follower, 120, 200);

        auto outcome = OnTrack;
        for (const Vec2 point : mistake) outcome = follower.move(point);
        EXPECT_EQ(outcome, Lost);
        // Lifting at 100 secured that part, so only the way from 100 to 200 is lost.
        EXPECT_EQ(follower.remaining().front().x, 100);
    }
}

TEST(StrokeFollower, AFingerBesideTheStrokeGainsNothingAndIsLostFourPointsOn) {
    StrokeFollower follower = pressedLine();
    // At y 25 the finger is outside the tolerance of 20 and uses up no points. From the fourth
    // point, (80, 0), it is about 39 away at x 110 and about 47 at x 120, either side of twice the
    // tolerance.
    for (const float x : {20.0F, 50.0F, 80.0F, 110.0F}) ASSERT_EQ(follower.move({x, 25}), OnTrack);
    EXPECT_EQ(follower.remaining().front().x, 0);
    EXPECT_EQ(follower.move({120, 25}), Lost);
}

TEST(StrokeFollower, AfterALeapThePointBeforeTheFingerStaysInFront) {
    StrokeFollower follower = pressedLine(5);
    ASSERT_EQ(follower.move({38, 0}), OnTrack);
    // From 38 the point at 20 is within the tolerance and the one at 15 is not, so 15 is the last
    // point the finger has passed.
    EXPECT_EQ(follower.remaining().front().x, 15);
}

TEST(StrokeFollower, ABegunStrokeIsTakenUpFromTwiceAsFar) {
    StrokeFollower follower = pressedLine();
    EXPECT_TRUE(follower.isNearResumePoint({0, 20}));
    EXPECT_FALSE(follower.isNearResumePoint({0, 21}));
    slide(follower, 20, 100);
    follower.lift();
    EXPECT_TRUE(follower.isNearResumePoint({100, 40}));
    EXPECT_FALSE(follower.isNearResumePoint({100, 41}));
}

TEST(StrokeFollower, ThePenWaitsForFifteenPoints) {
    StrokeFollower follower = pressedLine();
    follower.move({14, 0});
    EXPECT_EQ(follower.pen().x, 0);
    follower.move({15, 0});
    EXPECT_EQ(follower.pen().x, 15);
}

TEST(RotateAngle, TurnsANoseDownVehicleClockwise) {
    // Down is 0 and up is 180, with right negative and left positive. A slight slant is ignored,
    // as (0.5, -9) still gives 0, whereas (3, -4) gives its true angle of 36.87 degrees.
    const std::pair<Vec2, float> cases[] = {{{0.5F, -9}, 0},    {{0, 9}, 180},      {{9, 0.5F}, -90},
                                            {{-9, 0}, 90},      {{-3, -4}, 36.87F}, {{3, 4}, -143.13F},
                                            {{3, -4}, -36.87F}, {{-3, 4}, 143.13F}};
    for (const auto& [to, degrees] : cases) EXPECT_NEAR(zorbi::rotateAngle({}, to), degrees, 0.01);
}

}  // namespace
