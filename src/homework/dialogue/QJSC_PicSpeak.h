#pragma once

#include "homework/dialogue/PictureDialogue.h"

namespace zorbi {

/// The child says every line from the picture, and sees the words afterwards.
class QJSC_PicSpeak final : public PictureDialogue, public LiveRecorder<QJSC_PicSpeak, RecordID::PicSpeak> {
public:
    static Ref<QJSC_PicSpeak> createLayer(const ValueMap& question, float delay);
    QJSC_PicSpeak() : PictureDialogue(kRecordID) {}
};

}  // namespace zorbi
