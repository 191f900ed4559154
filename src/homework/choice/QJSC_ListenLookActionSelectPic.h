#pragma once

#include "homework/choice/ChoiceLayer.h"

namespace zorbi {

/// The child listens, looks at a scene and taps one of two pictures; the right one brings a second scene. A tap on the
/// scene replays.
class QJSC_ListenLookActionSelectPic final : public ChoiceLayer {
public:
    static Ref<QJSC_ListenLookActionSelectPic> createLayer(const ValueMap& question, float delay);
    QJSC_ListenLookActionSelectPic() : ChoiceLayer(Judging::AfterAWait) {}

private:
    void initView(const ValueMap& question) override;
    std::optional<float> onPick(const OptionBoard& option) override;

    Ref<Sprite> questionPicture_;
    Ref<Sprite> answerPicture_;
};

}  // namespace zorbi
