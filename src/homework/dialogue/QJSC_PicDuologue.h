#pragma once

#include "homework/dialogue/PictureDialogue.h"

namespace zorbi {

/// The child answers the other speakers, and sees its own lines only after it has said them.
class QJSC_PicDuologue final : public PictureDialogue, public LiveRecorder<QJSC_PicDuologue, RecordID::PicDuologue> {
public:
    static Ref<QJSC_PicDuologue> createLayer(const ValueMap& question, float delay);
    QJSC_PicDuologue() : PictureDialogue(kRecordID) {}
};

}  // namespace zorbi
