#pragma once

#include "homework/choice/ChoiceLayer.h"

namespace zorbi {

/// The child looks at a picture, listens and taps one of two or three words. A tap on the picture replays.
class QJSC_LookSelectWord final : public ChoiceLayer {
public:
    static Ref<QJSC_LookSelectWord> createLayer(const ValueMap& question, float delay);
    QJSC_LookSelectWord() : ChoiceLayer(Judging::AtOnce) {}

private:
    void initView(const ValueMap& question) override;
    void silence() override { audio::stopAll(); }
};

}  // namespace zorbi
