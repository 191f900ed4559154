#pragma once

#include "homework/choice/ChoiceLayer.h"

namespace zorbi {

/// The child listens and taps one of two to four pictures.
class QJSC_ListenSelectPicture final : public ChoiceLayer {
public:
    static Ref<QJSC_ListenSelectPicture> createLayer(const ValueMap& question, float delay);
    QJSC_ListenSelectPicture() : ChoiceLayer(Judging::AfterAWait) {}

private:
    void initView(const ValueMap& question) override;
    void silence() override;
    std::optional<float> onPick(const OptionBoard& option) override;

    bool playFlag_ = false;
};

}  // namespace zorbi
