/*
 * Judges whether a finger keeps to a stroke given as a row of points. Each move is checked against
 * the pen's last place and against the points ahead; reaching points advances `front_`, and
 * straying clears the progress. The stroke is finished when few points remain and the pen is near
 * the last one.
 */
#include "homework/letters/StrokeFollower.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorbi {
namespace {

/// How many points the finger may be ahead. Looking no further keeps a ring from ending where it begins.
constexpr std::size_t kLookAhead = 4;
constexpr float kShortestSegment = 15;

bool isLevel(float difference) { return std::abs(difference) < 1; }

}  // namespace

// A step towards smaller y gives 0, larger y 180, larger x -90 and smaller x 90. Two equal points
// give 180.
float rotateAngle(engine::Vec2 from, engine::Vec2 to) {
    const engine::Vec2 back = from - to;
    if (isLevel(back.x)) return back.y > 0 ? 0 : 180;
    if (isLevel(back.y)) return back.x < 0 ? -90 : 90;
    return static_cast<float>(std::atan2(double{back.x}, double{back.y}) * 180 / std::numbers::pi);
}

StrokeFollower::StrokeFollower(std::vector<Vec2> points, float tolerance)
    : points_(std::move(points)), tolerance_(tolerance) {}

// Starting a stroke must be exact; taking it up again later allows twice the distance.
bool StrokeFollower::isNearResumePoint(Vec2 finger) const {
    return distanceIsWish(finger, resumePoint(), resume_ == 0 ? tolerance_ : 2 * tolerance_);
}

StrokeFollower::Outcome StrokeFollower::move(Vec2 finger) {
    // The leap is tested first, so a finger that jumped too far cannot advance `front_`.
    if (pen_.distanceTo(finger) > 2 * tolerance_ || !movePositionIsWish(finger)) {
        dotInfoClear();
        return Outcome::Lost;
    }
    // Shorter moves leave the pen where it is, so slow steps add up until they reach 15.
    if (pen_.distanceTo(finger) >= kShortestSegment) pen_ = finger;
    const bool atEnd = remaining().size() <= kLookAhead && distanceIsWish(pen_, points_.back(), 2 * tolerance_);
    return atEnd ? Outcome::Finished : Outcome::OnTrack;
}

// A gap below 1 along one axis is ignored, and the radius is never less than the tolerance.
bool StrokeFollower::distanceIsWish(Vec2 a, Vec2 b, float radius) const {
    const Vec2 gap = a - b;
    const float distance = isLevel(gap.x) ? std::abs(gap.y) : isLevel(gap.y) ? std::abs(gap.x) : gap.length();
    return distance <= std::max(radius, tolerance_);
}

bool StrokeFollower::movePositionIsWish(Vec2 finger) {
    const auto ahead = remaining();
    const auto isNear = [&](Vec2 point) { return distanceIsWish(point, finger, 3 * tolerance_); };
    const auto isUnderFinger = [&](Vec2 point) { return point.distanceTo(finger) <= tolerance_; };

    const auto lookAheadEnd = ahead.first(std::min(ahead.size(), kLookAhead)).end();
    const auto nearBegin = std::find_if(ahead.begin(), lookAheadEnd, isNear);
    if (nearBegin == lookAheadEnd) return false;

    // Only the start of the near points is bound to the look-ahead; their run may go on beyond it.
    const auto nearEnd = std::find_if_not(nearBegin, ahead.end(), isNear);
    const auto reached = std::find_if(nearBegin, nearEnd, isUnderFinger);
    // With no point under the finger the move still counts, since being near is enough, but
    // `front_` stays.
    if (reached != nearEnd) {
        // After a leap over several points, the last of them stays in front.
        const auto index = static_cast<std::size_t>(reached - ahead.begin());
        // Index 1 advances by one, and index 3 by two.
        front_ += index < 2 ? index : index - 1;
    }
    return true;
}

}  // namespace zorbi
