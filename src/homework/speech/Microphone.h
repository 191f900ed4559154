#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shared/Screen.h"

namespace zorbi {

class QJ_HWBaseLayer;

/// Tells the scorer what a dialogue line should sound like. A single word loses its full stop.
void setLineToScore(const std::string& line);

/// The round microphone with its face and ring, and the cycle of one try: offered, tapped, recording, verdict.
/// It takes the host's answers only while a try is under way, so one that comes late or twice changes nothing.
class Microphone final : public Sprite {
public:
    /// Between the tap and the start of the recorder, so that the model's sound has died away.
    static constexpr float kStartDelay = 0.1F;

    /// Adds a hidden microphone to `parent`, in the middle at that height, and lays the page's end-recording button
    /// over it. It is already scaled to fit the screen.
    static Ref<Microphone> addTo(QJ_HWBaseLayer& page, Node& parent, float yPercent);
    explicit Microphone(QJ_HWBaseLayer& page);

    /// Shows it, blinking and ready for a tap. `remind` is called if none has come after three seconds; stopping the
    /// microphone's actions calls that off.
    void offer(std::function<void()> remind);
    /// Where a halo around it stands.
    Vec2 haloPosition() const;

    /// Whether a finger at that point of the parent's space starts a try.
    bool takesTap(Vec2 point) const;
    /// The tap: holds the run, and ends the microphone's own actions.
    void press();
    /// From the tap until the next offer or `unpress`.
    bool isPressed() const { return pressed_; }
    /// Takes taps again without a new offer.
    void unpress() { pressed_ = false; }
    /// Starts the host's recorder, for twice the model's length at most.
    void beginRecord(const std::string& text, float modelLength);

    // The host's answers. Each says false, or nothing, when no try is under way.

    /// The recording is over: the face comes to rest and the words of `readText`, if there is one, are coloured.
    bool takeRecording(Label* readText);
    /// The same, and the try is over. Going on is allowed again.
    bool takeNoVoice(Label* readText);
    /// The try is over, and going on is allowed again. True when the host's score passes after that many failures.
    std::optional<bool> takeVerdict(int failedTries);

private:
    void rest();

    QJ_HWBaseLayer& page_;
    Ref<ProgressTimer> ring_;
    Ref<Sprite> mouth_;
    Ref<Sprite> eye_;
    bool pressed_ = false;
    bool tryUnderWay_ = false;
};

}  // namespace zorbi
