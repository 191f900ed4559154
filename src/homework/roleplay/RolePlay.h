#pragma once

#include <optional>
#include <string>
#include <vector>

#include "homework/dialogue/ChatLayer.h"
#include "homework/roleplay/PlaybackScreen.h"

namespace zorbi {

/// A chat in which the child speaks the role picked in the chooser. It keeps a clip of every line, the child's own
/// recording where that passed, and ends on the screen that plays them all.
class RolePlay : public ChatLayer {
public:
    ~RolePlay() override;

    void recordSuccessCallBack(const std::string& path) override;

protected:
    struct Manner {
        BubbleStyle bubbles;
        bool repeatsAfterModel = false;
        bool microphoneSlides = true;
        /// Stars possible beyond those of the child's lines.
        int extraStarSlots = 0;
        PlaybackScreen::Cache effectCache = PlaybackScreen::Cache::Keep;
    };

    RolePlay(RecordID kind, const Manner& manner);

    /// The child has passed the last line, and the playback screen is to follow.
    virtual void passToPlayback() = 0;
    /// The same in a dialogue that has no playback screen.
    virtual void passToEnd() { DialogueLayer::endDialogue(Outcome::Passed); }
    /// What the bubble of the child's current line shows until the line is over.
    virtual std::optional<std::string> prompt() const { return std::nullopt; }

    void hush() override { audio::stopMusic(); }
    void enterProductLayer();

private:
    void initView(const ValueMap& question) final;
    std::vector<DialoguePart> readParts(const ValueMap& question) final;
    void addStarSlots() final;
    SpeakerCard::Content cardContent() const final;
    void openLine(SpeakerCard& card) final;
    void replayCurAudio() final;
    void beginRecord() final;
    void settleLine(Outcome outcome) final;
    void endDialogue(Outcome lastLine) final;
    void onTouch(Vec2 point) final;

    bool isChilds(const DialogueLine& spoken) const { return spoken.speaker == role_; }
    const std::string& headOf(const DialogueLine& spoken) const;
    void keepModel();

    Manner manner_;
    /// The picture of each speaker, in the order of their numbers.
    std::vector<std::string> heads_;
    int role_ = 0;
    int starSlots_ = 0;
    bool endsOnPlayback_ = true;
    std::string lastRecording_;
    /// One for each line so far, in dialogue order.
    std::vector<std::string> clips_;
    Ref<PlaybackScreen> playback_;
};

}  // namespace zorbi
