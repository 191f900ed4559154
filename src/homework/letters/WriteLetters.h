#pragma once

#include <functional>

#include "homework/letters/LetterForm.h"
#include "homework/letters/LetterVehicle.h"
#include "homework/letters/StrokeFollower.h"
#include "shared/Screen.h"

namespace zorbi {

/// One letter in one case: its outline, the demonstration if one is asked for, and the child's tracing.
class WriteLetters : public Layer {
public:
    /// `done` is called once the letter has been traced and spoken.
    WriteLetters(LetterForm form, bool demonstrateFirst, float delay, std::function<void()> done);

private:
    void addPlaneOrCar();
    void beginLine();
    void drawLine(Vec2 from, Vec2 to, float radius);
    /// Counts the stroke aloud, and returns how long that takes.
    float countStroke() const;
    /// Takes the vehicle to the start of `stroke_` once the stroke before has been counted.
    ActionPtr hopToStroke(float countingTime);
    void showFinishedLetter();

    // The demonstration.
    void showHowToPlay(std::size_t point);
    void strokeShown();
    void endDemonstration(float countingTime);

    // Tracing.
    StrokeFollower followerOf(std::size_t stroke) const;
    void awaitFinger();
    bool touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded();
    void restartStroke();
    void strokeTraced();
    void drawComplete();

    /// Its strokes are in this layer's space.
    LetterForm form_;
    std::function<void()> done_;
    /// The one that is being shown or traced.
    std::size_t stroke_ = 0;
    StrokeFollower follower_;

    Ref<ClippingNode> window_;
    Ref<Sprite> finishedLetter_;
    Ref<LetterVehicle> vehicle_;
    /// The drawing of the touch under way, or of the demonstration.
    Ref<DrawNode> line_;
    Ref<TouchListener> listener_;
};

}  // namespace zorbi
