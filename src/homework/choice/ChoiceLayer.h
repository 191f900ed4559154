#pragma once

#include <optional>
#include <string>
#include <vector>

#include "homework/Headset.h"
#include "homework/QJ_HWBaseLayer.h"
#include "homework/choice/OptionBoard.h"
#include "homework/choice/SlotTable.h"
#include "shared/Clips.h"

namespace zorbi {

/// The flow of every choice: the question is played and the child taps an option. A wrong one shakes and changes
/// places with another, and the question is played again; the third wrong tap reveals the answer.
///
/// A kind builds its view with the `add` functions and overrides the steps in which it differs.
class ChoiceLayer : public QJ_HWBaseLayer {
protected:
    enum class Judging {
        /// Once the tap's sound, or else a wrong board's shake, is over. Going on is withheld meanwhile.
        AfterAWait,
        /// In the tap itself. Going on is left as it is.
        AtOnce,
    };
    static constexpr float kReplayDelay = 0.1F;

    /// `channel` is the one for the question audio.
    explicit ChoiceLayer(Judging judging, Channel channel = Channel::Music) : judging_(judging), channel_(channel) {}

    // Building. Places are in percent of the visible size.

    void setAudioList(std::vector<std::string> clips) { audioList_ = std::move(clips); }
    /// The sound that follows a right answer on the music channel; empty for none.
    void setRightAudio(std::string clip) { rightAudio_ = std::move(clip); }

    /// Puts `makeBoard(option)` on the row's slot for each option.
    template <class Option, class MakeBoard>
    void addOptions(const std::vector<Option>& options, const SlotRow& row, MakeBoard makeBoard) {
        for (std::size_t i = 0; i < options.size(); ++i) addOption(makeBoard(options[i]), row.options.at(i));
    }
    void addFittedWords(const std::vector<WordOption>& words, const SlotRow& row, BoardWidth atTheLimit);
    /// A tap on it, while it is visible, starts a new pass of the question audio after `delay`, or at once for 0.
    void setReplayArea(Node* area, float delay);
    /// As the replay area. Hidden when there is no question audio, so set that first.
    void addHeadset(Vec2 place);
    /// What the question audio says, in lines of 36 characters.
    Ref<Label> addTextLine(const std::string& text, Vec2 place, Align align);
    /// It stays hidden. `drop` is in points.
    void addHintSign(Vec2 place, float drop = 0);

    // The steps, in the order in which they come.

    void beginQuestion() override { playQuestionAudio(); }
    /// Keeps the gate closed for a pass of the question audio, and then opens it and allows going on.
    virtual void playQuestionAudio();
    /// Before each clip, and in a pass without clips. Stops the question audio's channel.
    virtual void silence();
    /// Starts the headset at the first clip.
    virtual void onClip(std::size_t index);
    /// Returns the clip's length.
    virtual float playQuestionClip(const std::string& path) { return playClip(path, channel_); }

    void onTouch(Vec2 point) override;
    /// True when the tap was for the question itself and so is no answer. Replays on the replay area.
    virtual bool tapPrompt(Vec2 point);
    /// The board has lit up or begun to shake. Returns the length of a sound that the judgement is to wait for.
    virtual std::optional<float> onPick(const OptionBoard& /*option*/) { return std::nullopt; }

    /// Plays the right audio, files the record and gives the star.
    virtual void onRightAnswer(const OptionBoard& option);
    /// The right answer starts to blink. Files the record.
    virtual void onReveal();
    /// The blinking is over. Goes on to the next item.
    virtual void afterReveal() { nextQuestionStyle(); }

    // For the steps.

    /// Taps count only while the gate is open.
    bool isGateOpen() const { return gateOpen_; }
    void setGateOpen(bool open) { gateOpen_ = open; }
    bool hasQuestionAudio() const { return !audioList_.empty(); }
    /// Nothing for an option that has no sound.
    static std::optional<float> playOptionSound(const OptionBoard& option, Channel channel);

    const std::vector<OptionBoard>& options() const { return options_; }
    /// The first right one; null when the data names none.
    const OptionBoard* rightOption() const;
    /// Null for a kind that has none.
    Headset* headset() const { return headset_; }

private:
    void addOption(OptionBoard option, Vec2 slot);
    void playFrom(std::size_t index);
    void replayQuestion();
    void pick(const OptionBoard& option);
    void judgeSelect();
    void showWrongLight();
    void exchangeSpritePosition();
    void repeatQuestion() { playQuestionAudio(); }
    void reveal();
    void fileRecord();

    Judging judging_;
    Channel channel_;
    std::vector<std::string> audioList_;
    std::string rightAudio_;
    std::vector<OptionBoard> options_;
    /// Points into `options_`, which does not change after set-up.
    const OptionBoard* chosenOption_ = nullptr;
    Ref<Headset> headset_;
    Weak<Node> replayArea_;
    float replayDelay_ = 0;
    int tryCount_ = 0;
    bool gateOpen_ = false;
};

}  // namespace zorbi
