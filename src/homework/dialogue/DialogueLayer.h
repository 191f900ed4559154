#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "homework/QJ_HWBaseLayer.h"
#include "homework/speech/Microphone.h"
#include "interface/Receivers.h"
#include "shared/DialoguePart.h"

namespace zorbi {

/// Goes through a dialogue line by line and part by part. A line of the child gets up to three scored tries, a star for
/// a pass and one entry among the wrong tries. A subclass shows the speakers and opens each line.
///
/// The waits that carry the dialogue on are actions of the layer. The halo's and the microphone's actions hold only
/// what a tap may call off.
class DialogueLayer : public QJ_HWBaseLayer, public RecordingReceiver {
public:
    /// What sets one kind's turns apart.
    struct TurnStyle {
        RecordID recordId;
        /// The part's picture slides with its page. Otherwise it changes in place, above the pages.
        bool pictureSlides = false;
        bool noVoiceHidesMicrophone = false;
        /// A microphone that is still shown when its part ends slides out with the page. Otherwise it goes at once.
        bool microphoneSlides = true;
        /// The scale that the halo behind a speaker grows to.
        float speakerHalo = 0.9F;
    };

    void recordSuccessCallBack(const std::string& path) override;
    void recordFailCallBack() override;
    void playRecordAudioFinishedCallBack() override;

protected:
    /// How a line ended: played by another speaker, passed, or failed three times.
    enum class Outcome { Heard, Passed, Failed };

    explicit DialogueLayer(const TurnStyle& style) : style_(style) {}

    // What a kind has to say.

    /// Reads and checks every part; throws on bad data.
    virtual std::vector<DialoguePart> readParts(const ValueMap& question) = 0;
    /// Puts what the current part needs on its empty page. Returns the microphone's height in percent.
    virtual float furnishPart(Layer& page) = 0;
    /// A later part has slid in; leads to `BeginSpeak`.
    virtual void beginPart() = 0;
    /// Opens the current line: `resetLine`, `measureModel`, and in the end `showRecodBtn` or
    /// `leaveLine(Outcome::Heard)`.
    virtual void BeginSpeak() = 0;
    /// What stands for the current line's speaker on the page.
    virtual Node& speaker() const = 0;
    virtual void shakeSpeaker() = 0;

    // What a kind may change.

    /// The words to colour after a recording.
    virtual Label* readText() const { return nullptr; }
    virtual void showRecodBtn();
    virtual void beginRecord();
    /// The child's line has passed, or has failed for the last time and is being played once more.
    virtual void settleLine(Outcome /*outcome*/) {}
    /// The last line is over. If it passed, its star is still to be given.
    virtual void endDialogue(Outcome lastLine);

    // Steps for the kinds.

    void initView(const ValueMap& question) override;
    void beginQuestion() override { BeginSpeak(); }

    /// Allows going on, and forgets the failures of the line before.
    void resetLine();
    /// Asks the host for the length of the line's model.
    void measureModel();
    /// Plays the line with the halo behind its speaker.
    void playModel();
    /// Plays the line, and calls a moment after it has ended.
    void playModelThen(std::function<void()> next);
    /// Starts a try if the finger is on a microphone that is waiting for one.
    bool tapMicrophone(Vec2 point);
    /// On to the next line, the next part or the end.
    void leaveLine(Outcome outcome);
    /// Gives the star of a passed line, and calls when it has flown.
    void showStarThen(std::function<void()> next, bool turnNextYellow = false);
    /// Files the record, and lets the child go on or leave.
    void closeQuestion();
    /// Files the record, and takes the run to its next item a moment later.
    void closeAndGoOn();

    const std::vector<DialoguePart>& parts() const { return parts_; }
    const DialoguePart& part() const { return parts_.at(partIndex_); }
    const DialogueLine& line() const { return part().lines.at(lineIndex_); }
    std::size_t partIndex() const { return partIndex_; }
    std::size_t lineIndex() const { return lineIndex_; }
    std::string modelPath() const;
    float modelLength() const { return modelLength_; }
    /// The microphone has been offered and not tapped yet.
    bool isWaitingForChild() const { return microphone_->isVisible() && !microphone_->isPressed(); }

    Layer& currentPage() const { return *pages_.at(partIndex_ % 2); }
    Sprite& picture() const { return *picture_; }
    Sprite& halo() const { return *halo_; }
    Microphone& microphone() const { return *microphone_; }
    /// Ends whatever the halo was doing or waiting for.
    void fadeHaloOut();

private:
    Layer& otherPage() const { return *pages_.at(1 - partIndex_ % 2); }
    void matchLayer();
    void initHead(Layer& page);
    void nextPart();
    void nextSpeaker();
    void showWrongLight();
    void repeatSpeak();
    void wrongToNextSpeaker();

    TurnStyle style_;
    std::vector<DialoguePart> parts_;
    std::size_t partIndex_ = 0;
    std::size_t lineIndex_ = 0;
    int failures_ = 0;
    float modelLength_ = 0;
    /// The parts take turns on them.
    std::array<Ref<Layer>, 2> pages_;
    Ref<Sprite> picture_;
    Ref<Sprite> halo_;
    Ref<Microphone> microphone_;
};

/// Throws unless every line of the part names one of that many speakers.
void requireKnownSpeakers(const DialoguePart& part, std::size_t speakers);

}  // namespace zorbi
