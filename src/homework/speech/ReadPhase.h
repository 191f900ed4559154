#pragma once

#include <string>

#include "homework/QJ_HWBaseLayer.h"
#include "homework/speech/Microphone.h"
#include "interface/Receivers.h"

namespace zorbi {

/// The scored reading that a question ends with: up to three tries, a star for the first pass, and practice after it.
/// A further base of the page, which says how its model reading is played and passes its taps on.
class ReadPhase : public RecordingReceiver {
public:
    /// What sets one kind's reading apart.
    struct Style {
        float microphoneY;  ///< Percent.
        /// The halo's pulse, as scales.
        float haloLow;
        float haloHigh;
    };

    void recordSuccessCallBack(const std::string& path) override;
    void recordFailCallBack() override;
    void playRecordAudioFinishedCallBack() override;

protected:
    explicit ReadPhase(QJ_HWBaseLayer& page);

    /// Builds the hidden microphone, already scaled to fit. `readText`, if there is one, is coloured and shaken.
    void buildMicrophone(const Style& style, Label* readText);
    /// Tells the scorer the text. Twice `modelLength` is the time to read it in.
    void prepareReading(const std::string& text, float modelLength = 0);
    /// For a kind that measures its model only after the scorer has been told.
    void setModelLength(float seconds) { modelLength_ = seconds; }
    void showRecodBtn();
    /// Starts a try if the finger is on a microphone that is waiting for one.
    bool tapMicrophone(Vec2 point);
    /// Counts the failed try and plays the model. When that is over, the child tries again or the question ends.
    void replayAndRepeat();
    /// After a failed try, stops waiting for the end of the model and goes on after `pause` instead.
    void cutReplayShort(float pause);

    bool hasBeenOffered() const { return microphone_ && microphone_->isVisible(); }
    /// From the tap on the microphone until it is offered again or the reading has passed.
    bool isReading() const { return microphone_ && microphone_->isPressed(); }
    /// The same, but over as soon as the host has a recording with a voice in it.
    bool isAwaitingVoice() const { return isReading() && !voiceHeard_; }
    bool hasPassed() const { return passed_; }
    int failures() const { return failures_; }

    /// Plays the model reading again after a failed try.
    virtual void replayModel() = 0;
    /// The child is about to speak.
    virtual void silenceModel() = 0;
    virtual void shakeReadText();
    /// A score below the mark, or no voice. It has to end in `replayAndRepeat`.
    virtual void onFailedReading() { showWrongLight(); }

private:
    void beginRecord();
    void pass();
    void showWrongLight();
    void repeatSpeak();

    QJ_HWBaseLayer& page_;
    /// Runs the waits, so that a page that stops its own actions cannot leave the session busy for ever.
    Ref<Node> clock_;
    Ref<Microphone> microphone_;
    Ref<Sprite> halo_;
    Weak<Label> readText_;
    Style style_{};
    std::string text_;
    float modelLength_ = 0;
    int failures_ = 0;
    bool voiceHeard_ = false;
    bool passed_ = false;
};

}  // namespace zorbi
