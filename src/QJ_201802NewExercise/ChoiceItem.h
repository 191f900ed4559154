#pragma once

#include "QJ_201802NewExercise/TestItem.h"

namespace zorbi {

/// An item whose answer is one of a few options. The child may change the choice until the check.
class ChoiceItem : public TestItem {
protected:
    /// Where the hand of an example points, in percent of the right option.
    virtual Vec2 handPlace() const { return {50, 11}; }
    /// How long the tick of a right answer takes to grow.
    virtual float tickTime() const { return kMarkTime; }
    /// Keeps touches off while the highlight fades in.
    virtual void pauseAfterChoice(bool /*first*/) { pauseTouch(Option::kFadeTime); }

    void exampleFunc() override;
    void touchBegan(Vec2 point) override;

    Options& options() { return options_; }
    /// What is played before the tick of a right answer, if `plays`. It is read in any case, so that a sound of the
    /// wrong kind is refused at the set-up, whether or not it would play.
    void setRightAudio(const Value& name, bool plays);

private:
    void touchImgN(Option& option);
    bool hasAnswer() const final { return options_.chosen() != nullptr; }
    bool judge() final { return options_.isRight(); }
    void checkCallBack() final;

    Options options_;
    std::string rightAudioPath_;
};

}  // namespace zorbi
