#pragma once

#include "homework/dialogue/PictureDialogue.h"

namespace zorbi {

/// The child reads every line without hearing it first.
class QJSC_PicWordSpeak final : public PictureDialogue, public LiveRecorder<QJSC_PicWordSpeak, RecordID::PicWordSpeak> {
public:
    static Ref<QJSC_PicWordSpeak> createLayer(const ValueMap& question, float delay);
    QJSC_PicWordSpeak() : PictureDialogue(kRecordID) {}
};

}  // namespace zorbi
