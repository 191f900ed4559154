#pragma once

#include <string>

#include "homework/choice/ChoiceLayer.h"

namespace zorbi {

/// The child reads a text and taps one of two to four pictures. A tap on the text has it read out.
class QJSC_LookWordSelectPicture final : public ChoiceLayer {
public:
    static Ref<QJSC_LookWordSelectPicture> createLayer(const ValueMap& question, float delay);
    QJSC_LookWordSelectPicture() : ChoiceLayer(Judging::AfterAWait) {}

private:
    void initView(const ValueMap& question) override;
    void playQuestionAudio() override { setGateOpen(true); }
    bool tapPrompt(Vec2 point) override;
    std::optional<float> onPick(const OptionBoard& option) override;

    Ref<Label> questionLabel_;
    /// Empty for none.
    std::string labelAudio_;
    bool playFlag_ = false;
};

}  // namespace zorbi
