#pragma once

#include <deque>

#include "homework/dialogue/DialogueLayer.h"
#include "homework/dialogue/SpeakerCard.h"

namespace zorbi {

/// A dialogue shown as a chat: each line comes as a card, the child's on the right, and pushes the one before it up.
/// Other speakers' lines play by themselves, and a tap on the child's bubble plays that line.
class ChatLayer : public DialogueLayer {
public:
    /// When a line that is being played again stops for the child's try.
    enum class Hush { Never, AtTheTap, AsTheRecorderStarts };

    struct ChatStyle {
        BubbleStyle bubbles;
        /// The height, in percent, at which every card but a part's first comes in.
        float laterCardY = 36.5F;
        /// The child's lines are played before the first try, and again and again while the microphone waits.
        bool repeatsAfterModel = false;
        Hush hush = Hush::Never;
        /// The host is given the child's line before it is asked for the length of the model, and not after.
        bool scorerFirst = false;
    };

protected:
    ChatLayer(const TurnStyle& turns, const ChatStyle& chat) : DialogueLayer(turns), style_(chat) {}

    /// Who speaks the current line and what its bubble shows.
    virtual SpeakerCard::Content cardContent() const = 0;
    /// Called once, as the layer enters.
    virtual void addStarSlots() = 0;
    /// Tells the scorer what the child's line should sound like.
    virtual void prepareScorer() const { setLineToScore(line().text); }
    /// The card of the current line has come in.
    virtual void openLine(SpeakerCard& card);
    /// Stops a line that is being played again, at the moment that the style names.
    virtual void hush();
    /// Plays the child's line again. A tap on the microphone calls off what follows its end.
    virtual void replayCurAudio();

    SpeakerCard& currentCard() const { return *cards_.back(); }

    void onEnter() override;
    float startOffset() const override;
    void onTouch(Vec2 point) override;
    void beginRecord() override;
    void settleLine(Outcome outcome) override;

private:
    float furnishPart(Layer& page) final;
    void beginPart() final;
    void BeginSpeak() final;
    Node& speaker() const final { return currentCard(); }
    void shakeSpeaker() final { currentCard().shake(); }
    Label* readText() const final { return cards_.empty() ? nullptr : &currentCard().label(); }
    void showRecodBtn() final;

    /// Starts the part's intro clips and returns their length.
    float playBeginAudio();
    Ref<SpeakerCard> getHeadSprite();
    /// Plays the line with the card lit, and calls when it has ended and the halo has faded.
    void speakThen(std::function<void()> next);

    ChatStyle style_;
    /// The two on the current page at most, oldest first.
    std::deque<Ref<SpeakerCard>> cards_;
    float firstIntroLength_ = 0;
    bool replaying_ = false;
};

}  // namespace zorbi
