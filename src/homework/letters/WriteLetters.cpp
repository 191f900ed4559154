/*
 * Draws the strokes through a clipping window cut to the letter's outline, so that a wide line
 * stays within it. A demonstration may first send the vehicle along the strokes through a chain of
 * actions. After that, touches go to follower_, whose outcome extends the line, voids the touch or
 * ends the stroke. Both phases count through the strokes with stroke_ and draw into line_, which
 * is null between touches. The listener is off during the demonstration, the counting and the hops
 * between strokes.
 */
#include "homework/letters/WriteLetters.h"

#include <cmath>
#include <utility>

#include "shared/Clips.h"

namespace zorbi {
namespace {

constexpr Color kLineColor{254, 204, 17};
constexpr float kStartOffset = 0.5F;
constexpr float kFadeTime = 0.3F;
constexpr float kPauseAfterVoice = 0.5F;
/// In tolerances a second.
constexpr float kDemonstrationSpeed = 10;

/// Moves the strokes to where the letter's pictures stand.
LetterForm centredOn(Vec2 middle, LetterForm form) {
    // For a 200 by 300 picture around (400, 300) the corner is (300, 150), so a stroke point (10,
    // 20) lands on (310, 170).
    const Vec2 corner = middle - form.outline.area.size().centre();
    for (Stroke& stroke : form.strokes) {
        for (Vec2& point : stroke.points) point += corner;
    }
    return form;
}

}  // namespace

// follower_ is built from form_, so form_ has to stay declared before it in the class, with its
// strokes already moved.
WriteLetters::WriteLetters(LetterForm form, bool demonstrateFirst, float delay, std::function<void()> done)
    : form_(centredOn(centre(), std::move(form))), done_(std::move(done)), follower_(followerOf(0)) {
    const auto stencil = make<Sprite>(form_.outline);
    stencil->setPosition(centre());
    window_ = add(ClippingNode::create(stencil), {.z = 100});
    window_->add(make<Sprite>(form_.outline), {.at = centre(), .z = 100});
    finishedLetter_ = window_->add(make<Sprite>(form_.finished), {.at = centre(), .z = 101, .opacity = 0});
    addPlaneOrCar();

    listener_ = listenToTouches({
        .began = [this](const Touch& touch) { return touchBegan(toLocal(touch.location)); },
        .moved = [this](const Touch& touch) { touchMoved(toLocal(touch.location)); },
        .ended = [this](const Touch&) { touchEnded(); },
    });
    listener_->setEnabled(false);

    after(delay + kStartOffset, [this, demonstrateFirst] {
        if (!demonstrateFirst) return awaitFinger();
        beginLine();
        showHowToPlay(1);
    });
}

void WriteLetters::addPlaneOrCar() {
    vehicle_ = add(make<LetterVehicle>(form_.vehicle), {.z = 101, .name = "vehicle"});
    vehicle_->setPlaneOrCar(follower_.resumePoint(), follower_.remaining());
}

void WriteLetters::beginLine() { line_ = window_->add(DrawNode::create(), {.z = 102}); }

void WriteLetters::drawLine(Vec2 from, Vec2 to, float radius) { line_->drawSegment(from, to, radius, kLineColor); }

float WriteLetters::countStroke() const { return playClip(strokeAudio(stroke_ + 1), Channel::Effect); }

// stroke_ must have moved on before this is called, because the points of the hop are read when
// the action is built.
ActionPtr WriteLetters::hopToStroke(float countingTime) {
    return act::sequence(act::delay(countingTime), vehicle_->hop(0.1F, 0.3F, form_.strokes[stroke_].points));
}

void WriteLetters::showFinishedLetter() {
    finishedLetter_->run(act::fadeIn(kFadeTime));
    vehicle_->run(act::fadeOut(kFadeTime));
}

void WriteLetters::showHowToPlay(std::size_t point) {
    const Stroke& stroke = form_.strokes[stroke_];
    // The vehicle already stands on point 0, so the walk starts at 1, and a stroke of one point
    // ends here at once.
    if (point == stroke.points.size()) return strokeShown();

    const Vec2 from = vehicle_->position();
    const Vec2 to = stroke.points[point];
    // With a tolerance of 20 the vehicle does 200 units a second, so 50 units take 0.25 seconds.
    const float time = from.distanceTo(to) / (kDemonstrationSpeed * stroke.tolerance);
    const bool isLast = point + 1 == stroke.points.size();
    // The turn made on the way points the vehicle along the segment after this one. The last point
    // has no such segment, so the rotation is kept and point + 1 is not read.
    const float heading = std::trunc(isLast ? vehicle_->rotation() : rotateAngle(to, stroke.points[point + 1]));
    vehicle_->run(act::sequence(act::together(act::rotateTo(time, heading), act::moveTo(time, to)),
                                [this, from, to, point, radius = stroke.tolerance] {
                                    drawLine(from, to, radius);
                                    showHowToPlay(point + 1);
                                }));
}

void WriteLetters::strokeShown() {
    // The clip's number comes from stroke_, so the count has to start before the increment below.
    const float countingTime = countStroke();
    if (++stroke_ == form_.strokes.size()) return endDemonstration(countingTime);
    vehicle_->run(act::sequence(hopToStroke(countingTime), act::delay(1), [this] { showHowToPlay(1); }));
}

void WriteLetters::endDemonstration(float countingTime) {
    // By now the vehicle has faded out, so its jump back to the start goes unseen. follower_ has
    // had no touches during the demonstration and still stands at the first stroke.
    const auto wipe = [this] {
        stroke_ = 0;
        vehicle_->setPlaneOrCar(follower_.resumePoint(), follower_.remaining());
        std::exchange(line_, nullptr)->removeFromParent();
    };
    const auto showOutlineAgain = [this] {
        finishedLetter_->run(act::fadeOut(kFadeTime));
        vehicle_->run(act::fadeIn(kFadeTime));
        vehicle_->planeOrCarBreathe();
    };
    const auto say = [](const std::string& clip) {
        return playClips({clip}, {.channel = Channel::Effect, .pause = kPauseAfterVoice});
    };
    const auto showLetter = [this] { showFinishedLetter(); };
    run(act::sequence(act::delay(countingTime), showLetter, act::delay(kFadeTime), wipe, say(form_.letterAudio),
                      showOutlineAgain, act::delay(kFadeTime), say(form_.instructionAudio),
                      [this] { listener_->setEnabled(true); }));
}

StrokeFollower WriteLetters::followerOf(std::size_t stroke) const {
    // The child traces every stroke with the first one's width.
    return {form_.strokes[stroke].points, form_.strokes.front().tolerance};
}

void WriteLetters::awaitFinger() {
    listener_->setEnabled(true);
    vehicle_->planeOrCarBreathe();
}

bool WriteLetters::touchBegan(Vec2 point) {
    if (!follower_.isNearResumePoint(point) && !vehicle_->boundingBox().contains(point)) return false;
    vehicle_->planeOrCarStopBreathe();
    follower_.press();
    // Each touch draws on a node of its own, so losing one touch leaves the drawing of the earlier
    // ones in place.
    beginLine();
    return true;
}

void WriteLetters::touchMoved(Vec2 point) {
    // After a loss the finger may still be down; its moves are ignored until a new touch begins a
    // line.
    if (!line_) return;
    // Read before move, which may advance the pen; the difference is the piece to draw.
    const Vec2 from = follower_.pen();
    const StrokeFollower::Outcome outcome = follower_.move(point);
    if (outcome == StrokeFollower::Outcome::Lost) return restartStroke();

    vehicle_->setPlaneOrCar(point, follower_.remaining());
    if (follower_.pen() != from) drawLine(from, follower_.pen(), follower_.tolerance());
    if (outcome == StrokeFollower::Outcome::Finished) strokeTraced();
}

void WriteLetters::touchEnded() {
    // After a restart the vehicle is on its way back, and starts to pulse by itself.
    if (!line_) return;
    // Dropping the reference keeps the drawing, since window_ still holds the node.
    line_ = nullptr;
    follower_.lift();
    vehicle_->planeOrCarBreathe();
}

void WriteLetters::restartStroke() {
    std::exchange(line_, nullptr)->removeFromParent();
    vehicle_->run(
        act::sequence(vehicle_->hop(0.05F, 0.1F, follower_.remaining()), [this] { vehicle_->planeOrCarBreathe(); }));
}

void WriteLetters::strokeTraced() {
    listener_->setEnabled(false);
    // The pen trails the finger, so the last bit up to the stroke's end is still undrawn.
    drawLine(follower_.pen(), follower_.remaining().back(), follower_.tolerance());
    line_ = nullptr;

    const float countingTime = countStroke();
    if (++stroke_ == form_.strokes.size()) return after(countingTime, [this] { drawComplete(); });
    follower_ = followerOf(stroke_);
    vehicle_->run(act::sequence(hopToStroke(countingTime), [this] { awaitFinger(); }));
}

void WriteLetters::drawComplete() {
    showFinishedLetter();
    after(playClip(form_.letterAudio, Channel::Effect), done_);
}

}  // namespace zorbi
