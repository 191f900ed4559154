#pragma once

#include "homework/choice/ChoiceLayer.h"

namespace zorbi {

/// The child looks at a picture and its sentence and taps the word for the gap. Nothing is heard before the answer.
class QJSC_LookPicWordFill final : public ChoiceLayer {
public:
    static Ref<QJSC_LookPicWordFill> createLayer(const ValueMap& question, float delay);
    QJSC_LookPicWordFill() : ChoiceLayer(Judging::AtOnce) {}

private:
    void initView(const ValueMap& question) override;
    void playQuestionAudio() override { setGateOpen(true); }
    /// The picture does nothing, but a tap on it is no answer.
    bool tapPrompt(Vec2 point) override { return questionPicture_->boundingBox().contains(point); }
    std::optional<float> onPick(const OptionBoard& option) override;

    Ref<Sprite> questionPicture_;
};

}  // namespace zorbi
