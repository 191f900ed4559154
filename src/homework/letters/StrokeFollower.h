#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.h"

namespace zorbi {

/// The clockwise turn, in degrees, that points a nose-down vehicle from one point at another.
float rotateAngle(engine::Vec2 from, engine::Vec2 to);

/// Follows a finger along one stroke, over as many touches as the child needs.
class StrokeFollower {
public:
    using Vec2 = engine::Vec2;
    enum class Outcome {
        /// The finger jumped or left the stroke. What this touch had gained is void; the next must `press` anew.
        Lost,
        OnTrack,
        Finished
    };

    /// `points` is not empty.
    StrokeFollower(std::vector<Vec2> points, float tolerance);

    /// Where the next touch takes the stroke up.
    Vec2 resumePoint() const { return points_[resume_]; }
    /// The points that the finger has yet to pass; never empty.
    std::span<const Vec2> remaining() const { return std::span(points_).subspan(front_); }
    /// Where the line of the touch under way ends. It trails the finger, so that the line has no tiny pieces.
    Vec2 pen() const { return pen_; }
    float tolerance() const { return tolerance_; }

    bool isNearResumePoint(Vec2 finger) const;
    void press() { pen_ = resumePoint(); }
    Outcome move(Vec2 finger);
    /// Keeps what the touch has gained.
    void lift() { resume_ = front_; }

private:
    bool distanceIsWish(Vec2 a, Vec2 b, float radius) const;
    /// Drops the points that the finger has passed. False when it is off the stroke.
    bool movePositionIsWish(Vec2 finger);
    void dotInfoClear() { front_ = resume_; }

    std::vector<Vec2> points_;
    float tolerance_;
    std::size_t resume_ = 0;
    std::size_t front_ = 0;
    Vec2 pen_;
};

}  // namespace zorbi
