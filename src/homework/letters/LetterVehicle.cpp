/*
 * Moves the vehicle to a point, turns it towards the next one, and supplies its hop and its pulse.
 */
#include "homework/letters/LetterVehicle.h"

#include <cmath>
#include <vector>

#include "homework/letters/StrokeFollower.h"

namespace zorbi {
namespace {

/// Smaller turns would only make the vehicle tremble.
constexpr float kSmallestTurn = 3;

}  // namespace

void LetterVehicle::setPlaneOrCar(Vec2 point, std::span<const Vec2> ahead) {
    setPosition(point);
    // A single point gives no direction, so the old heading stays.
    if (ahead.size() < 2) return;
    const float heading = rotateAngle(ahead[0], ahead[1]);
    if (std::abs(heading - rotation()) >= kSmallestTurn) setRotation(heading);
}

ActionPtr LetterVehicle::hop(float shrinkTime, float pause, std::span<const Vec2> ahead) {
    // The points are copied because landing happens long after the call, when the span may no
    // longer be valid. `ahead` must not be empty, since its first point is the landing place.
    auto land = [this, path = std::vector(ahead.begin(), ahead.end())] { setPlaneOrCar(path.front(), path); };
    return act::sequence(act::scaleTo(shrinkTime, 0), act::delay(pause), std::move(land), act::scaleTo(0.1F, 1));
}

void LetterVehicle::planeOrCarBreathe() {
    run(act::forever(act::sequence(act::scaleTo(0.3F, 1.05F), act::scaleTo(0.3F, 1))));
}

void LetterVehicle::planeOrCarStopBreathe() {
    // Stopping may catch the pulse between sizes, so the scale is set back to 1.
    stopActions();
    setScale(1);
}

}  // namespace zorbi
