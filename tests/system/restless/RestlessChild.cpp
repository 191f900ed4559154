/*
 * Plays with two fingers, each a queue of touch steps. A call of fidget ends an absence that is
 * over, may let begin choose a deed, and then sends the due steps of both queues. A deed either
 * fills a queue or acts at once, as the back key does. The callback runs after each touch sent, so
 * a watcher also sees the state between two touches of one frame. Choices come from the shared
 * dice, so a change in the number or order of draws changes what a given seed plays.
 */
#include "system/restless/RestlessChild.h"

#include <algorithm>
#include <cmath>

#include "app/AppSession.h"
#include "engine/Engine.h"
#include "support/Sights.h"

namespace restless {

using namespace engine;
using testing_support::Sights;

namespace {

/// After this long even a patient child presses Next.
constexpr double kPatience = 120;

/// Any stroke of the letter on stage, from where it is nearest to the vehicle.
std::vector<Vec2> strokeToTrace(const Sights& sights, Dice& dice) {
    const std::vector<Rect> vehicles = sights.named({"vehicle"});
    const Vec2 vehicle = vehicles.empty() ? Vec2{} : vehicles.back().centre();
    std::vector<Vec2> points = dice.oneOf(sights.strokes());
    // Drops what lies before the nearest point: with points at 0, 10 and 20 and the vehicle at 12,
    // the trace starts at 10. With no vehicle on stage, the distance is taken from the origin.
    return {std::ranges::min_element(points, {}, [vehicle](Vec2 point) { return point.distanceTo(vehicle); }),
            points.end()};
}

Vec2 pointIn(const Rect& box, Dice& dice) {
    if (dice.chance(0.7)) return box.centre();
    return {static_cast<float>(dice.between(box.x, box.right())), static_cast<float>(dice.between(box.y, box.top()))};
}

Vec2 aim(const Sights& sights, Dice& dice) {
    // The search below avoids the ways out and Next, so that the chances in begin govern how often
    // they are pressed.
    const auto isReserved = [waysOut = sights.waysOut(), next = sights.named({"next"})](Vec2 point) {
        const auto holds = [point](const Rect& box) { return box.contains(point); };
        return std::ranges::any_of(waysOut, holds) || std::ranges::any_of(next, holds);
    };
    // What catches a child's eye. Without them most pages would hardly ever be finished.
    const std::vector<Rect> favourites =
        sights.named({"microphone", "check", "count", "share", "continue", "继续测评"});
    if (!favourites.empty() && dice.chance(0.25)) return pointIn(dice.oneOf(favourites), dice);
    const std::vector<Rect> things = sights.things();
    // Draws again until a point is free. One try in ten goes to the stage at large, up to 2
    // percent past its edges, which also helps the loop out when the things lie under reserved
    // boxes.
    for (;;) {
        const Vec2 point = !things.empty() && dice.chance(0.9)
                               ? pointIn(dice.oneOf(things), dice)
                               : Vec2{percent(static_cast<float>(dice.between(-2, 102)), 0).x,
                                      percent(0, static_cast<float>(dice.between(-2, 102))).y};
        if (!isReserved(point)) return point;
    }
}

}  // namespace

// The temper is drawn once and kept. Repeated entries weigh more: three of the six for Next and
// three of the five for leaving are zero, and such a child does either only where begin adds to
// the chance.
RestlessChild::RestlessChild(testing_support::Child& child, Dice& dice, std::function<void()> afterInput)
    : child_(child),
      dice_(dice),
      afterInput_(std::move(afterInput)),
      pace_(dice.oneOf({0.04, 0.15, 0.15, 0.5})),
      nextChance_(dice.oneOf({0.0, 0.0, 0.0, 0.005, 0.03, 0.3})),
      leaveChance_(dice.oneOf({0.0, 0.0, 0.0, 0.002, 0.02})),
      awayChance_(dice.oneOf({0.002, 0.02})) {}

std::optional<std::string> RestlessChild::fidget(double secondsOnPage) {
    if (awayUntil_ && child_.now() >= *awayUntil_) comeBack();
    std::optional<std::string> deed;
    // The second finger joins in only now and then while the first is down.
    Finger& finger = fingers_[fingers_[0].empty() ? 0 : 1];
    if (child_.now() >= nextEvent_ && !Director::get().areFramesStopped()) {
        if (finger.empty() && (fingers_[0].empty() || dice_.chance(0.3))) deed = begin(finger, secondsOnPage);
        // A turn without a deed also sets the next time. At a pace of 0.15 the gap is 0 to 0.3
        // seconds, save for the one in 200 that lasts 3 to 8.
        nextEvent_ = child_.now() + (dice_.chance(0.005) ? dice_.between(3, 8) : dice_.between(0, 2 * pace_));
    }
    // Moving comes after begin, so the first step of a new gesture goes out in the same frame.
    for (std::size_t each = 0; each < fingers_.size(); ++each) move(each);
    return deed;
}

std::string RestlessChild::begin(Finger& finger, double secondsOnPage) {
    const Sights sights;
    const std::vector<Rect> waysOut = sights.waysOut();
    const std::vector<Rect> next = sights.named({"next"});

    if (dice_.chance(awayChance_)) return interrupt();
    if (dice_.chance(leaveChance_ / 3)) {
        child_.back();
        afterInput_();
        return "back key";
    }
    // A child who has begun to leave often goes through with it.
    if (!waysOut.empty() && dice_.chance(waysOut.size() > 1 ? 0.03 + 10 * leaveChance_ : leaveChance_)) {
        return "way out: " + tap(finger, pointIn(dice_.oneOf(waysOut), dice_));
    }
    const bool wantsNext = secondsOnPage > kPatience || !sights.named({"nextYellow.png"}).empty();
    // The addition grows with the pace: 0.04 gives 0.01 an event and 0.5 gives 0.125. Both come to
    // one press in about four seconds' worth of events, so quick and slow children wait about
    // equally long.
    if (!next.empty() && dice_.chance(nextChance_ + (wantsNext ? pace_ / 4 : 0))) {
        return "next: " + tap(finger, next.front().centre());
    }
    if (!sights.strokes().empty() && &finger == fingers_.data() && dice_.chance(0.4)) {
        return drag(finger, strokeToTrace(sights, dice_), 40);
    }

    const Vec2 point = aim(sights, dice_);
    if (dice_.chance(0.12)) return drag(finger, {point, aim(sights, dice_)}, dice_.oneOf({60.0F, 400.0F}));
    if (fingers_[1].empty() && &finger != &fingers_[1] && dice_.chance(0.1)) {
        const std::string first = tap(finger, point);
        return first + " and " + tap(fingers_[1], dice_.chance(0.3) ? point : aim(sights, dice_));
    }
    return tap(finger, point);
}

std::string RestlessChild::tap(Finger& finger, Vec2 point) {
    const bool twice = dice_.chance(0.2);
    for (int left = twice ? 2 : 1; left > 0; --left) {
        // A hurried step brings the next one along in the same frame, so press and release may
        // share a frame or not.
        finger.push_back({TouchPhase::Began, point, dice_.chance(0.5)});
        // A finger that rests while the page changes under it.
        if (dice_.chance(0.03)) finger.insert(finger.end(), dice_.below(40), {TouchPhase::Moved, point});
        finger.push_back({dice_.chance(0.05) ? TouchPhase::Cancelled : TouchPhase::Ended, point, dice_.chance(0.5)});
    }
    return fmt::format("{} at {:.0f} {:.0f}", twice ? "double tap" : "tap", point.x, point.y);
}

std::string RestlessChild::drag(Finger& finger, const std::vector<Vec2>& path, float stride) {
    finger.push_back({TouchPhase::Began, path.front()});
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Rounding up keeps each step within the stride: a distance of 100 at a stride of 40 makes
        // 3 steps of 33.3. Two equal points make no steps, so the division by zero is not reached.
        const float steps = std::ceil(path[i - 1].distanceTo(path[i]) / stride);
        for (int step = 1; step <= static_cast<int>(steps); ++step) {
            const Vec2 point = path[i - 1] + (path[i] - path[i - 1]) * (static_cast<float>(step) / steps);
            finger.push_back({TouchPhase::Moved, point, dice_.chance(0.6)});
        }
    }
    // Some drags break off early. The queue was empty before this one, so at least its Began
    // stays, and the end is read from what is left, not from the path.
    if (dice_.chance(0.15)) finger.resize(1 + dice_.below(finger.size()));
    const Vec2 end = finger.back().point;
    finger.push_back({dice_.chance(0.15) ? TouchPhase::Cancelled : TouchPhase::Ended, end});
    return fmt::format("drag from {:.0f} {:.0f} to {:.0f} {:.0f}", path[0].x, path[0].y, end.x, end.y);
}

void RestlessChild::move(std::size_t finger) {
    for (bool goesOn = true; goesOn && !fingers_[finger].empty();) {
        const Step step = fingers_[finger].front();
        fingers_[finger].pop_front();
        Director::get().touch(step.phase, static_cast<int>(finger), step.point);
        afterInput_();
        // At least one step goes out per call, and more follow as long as the step just sent was
        // hurried.
        goesOn = step.hurried;
    }
}

std::string RestlessChild::interrupt() {
    // With 0.0 the absence ends at the next fidget.
    awayUntil_ = child_.now() + dice_.oneOf({0.0, 0.5, 5.0});
    if (dice_.chance(0.3)) {
        Director::get().setPaused(true);
        return "paused by the host";
    }
    Director::get().dispatch([] { zorbi::AppSession::get().enterBackground(); });
    return "into the background";
}

void RestlessChild::comeBack() {
    awayUntil_.reset();
    Director::get().setPaused(false);
    // Asked after the pause is lifted, so that the app is sent to the foreground only if frames
    // are stopped for another reason.
    if (Director::get().areFramesStopped())
        Director::get().dispatch([] { zorbi::AppSession::get().enterForeground(); });
}

void RestlessChild::calmDown() {
    comeBack();
    for (std::size_t each = 0; each < fingers_.size(); ++each) {
        if (fingers_[each].empty()) continue;
        // One Cancelled replaces the rest of the gesture. It is not hurried, and move sends it and
        // leaves the queue empty.
        fingers_[each] = {{TouchPhase::Cancelled, fingers_[each].front().point}};
        move(each);
    }
}

}  // namespace restless
