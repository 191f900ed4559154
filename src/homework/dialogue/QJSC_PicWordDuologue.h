#pragma once

#include "homework/dialogue/PictureDialogue.h"

namespace zorbi {

/// The child answers the other speakers by reading its own lines.
class QJSC_PicWordDuologue final : public PictureDialogue,
                                   public LiveRecorder<QJSC_PicWordDuologue, RecordID::PicWordDuologue> {
public:
    static Ref<QJSC_PicWordDuologue> createLayer(const ValueMap& question, float delay);
    QJSC_PicWordDuologue() : PictureDialogue(kRecordID) {}
};

}  // namespace zorbi
