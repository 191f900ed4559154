#pragma once

#include "homework/dialogue/PictureDialogue.h"

namespace zorbi {

/// The child hears each speaker's line and reads it after them.
class QJSC_DuologueAndRead final : public PictureDialogue,
                                   public LiveRecorder<QJSC_DuologueAndRead, RecordID::DuologueAndRead> {
public:
    static Ref<QJSC_DuologueAndRead> createLayer(const ValueMap& question, float delay);
    QJSC_DuologueAndRead() : PictureDialogue(kRecordID) {}
};

}  // namespace zorbi
