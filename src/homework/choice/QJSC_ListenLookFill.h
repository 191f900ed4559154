#pragma once

#include "homework/choice/ChoiceLayer.h"

namespace zorbi {

/// The child listens, looks at a picture and its sentence, and taps the word for the gap, or else a tick or a cross
/// for whether the sentence is true. A tap on the picture replays.
class QJSC_ListenLookFill final : public ChoiceLayer {
public:
    static Ref<QJSC_ListenLookFill> createLayer(const ValueMap& question, float delay);
    QJSC_ListenLookFill() : ChoiceLayer(Judging::AtOnce) {}

private:
    void initView(const ValueMap& question) override;
};

}  // namespace zorbi
