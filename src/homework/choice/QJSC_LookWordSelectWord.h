#pragma once

#include <string>

#include "homework/choice/ChoiceLayer.h"

namespace zorbi {

/// The child reads a question and taps one of two or three answers. The question can be read out as it comes in, and is
/// again on a tap.
class QJSC_LookWordSelectWord final : public ChoiceLayer {
public:
    static Ref<QJSC_LookWordSelectWord> createLayer(const ValueMap& question, float delay);
    QJSC_LookWordSelectWord() : ChoiceLayer(Judging::AtOnce) {}

private:
    void initView(const ValueMap& question) override;
    void onEnter() override;
    float startOffset() const override { return readOutTime_ + ChoiceLayer::startOffset(); }
    void playQuestionAudio() override { setGateOpen(true); }
    bool tapPrompt(Vec2 point) override;
    std::optional<float> onPick(const OptionBoard& option) override;
    void onRightAnswer(const OptionBoard& option) override;

    Ref<Label> questionLabel_;
    /// Empty for none.
    std::string labelAudio_;
    /// Empty for none. It is an effect, unlike the right audio of other kinds.
    std::string rightEffect_;
    bool autoPlay_ = true;
    float readOutTime_ = 0;
};

}  // namespace zorbi
