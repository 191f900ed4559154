#pragma once

#include "homework/choice/ChoiceLayer.h"

namespace zorbi {

/// The child listens and taps one of two or three words.
class QJSC_ListenSelectWord final : public ChoiceLayer {
public:
    static Ref<QJSC_ListenSelectWord> createLayer(const ValueMap& question, float delay);
    QJSC_ListenSelectWord() : ChoiceLayer(Judging::AfterAWait) {}

private:
    void initView(const ValueMap& question) override;
    /// The animation starts again with every clip.
    void onClip(std::size_t /*index*/) override { headset()->play(); }
};

}  // namespace zorbi
