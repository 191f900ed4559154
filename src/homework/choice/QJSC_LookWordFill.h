#pragma once

#include <string>

#include "homework/choice/ChoiceLayer.h"

namespace zorbi {

/// The child reads a passage and a sentence, and taps one of two words for the gap. The passage's recording plays on a
/// tap and after a wrong answer.
class QJSC_LookWordFill final : public ChoiceLayer {
public:
    static Ref<QJSC_LookWordFill> createLayer(const ValueMap& question, float delay);
    QJSC_LookWordFill() : ChoiceLayer(Judging::AtOnce) {}

private:
    void initView(const ValueMap& question) override;
    void addPassage(const std::string& text);
    void listenToPassageTaps();

    void beginQuestion() override { setGateOpen(true); }
    void playQuestionAudio() override;
    /// The recording starts only when the finger lifts, since it may be scrolling.
    bool tapPrompt(Vec2 point) override { return isOnSpokenPassage(point); }
    void onRightAnswer(const OptionBoard& option) override;

    bool isOnSpokenPassage(Vec2 point) const;

    Ref<Sprite> passageBoard_;
    /// Empty for none.
    std::string passageAudio_;
};

}  // namespace zorbi
