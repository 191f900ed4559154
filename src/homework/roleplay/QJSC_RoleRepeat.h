#pragma once

#include "homework/roleplay/RolePlay.h"

namespace zorbi {

/// The child hears each line of the role and says it after the model.
class QJSC_RoleRepeat final : public RolePlay, public LiveRecorder<QJSC_RoleRepeat, RecordID::RoleRepeat> {
public:
    static Ref<QJSC_RoleRepeat> createLayer(const ValueMap& question, float delay);
    QJSC_RoleRepeat();

private:
    void passToPlayback() override;
    void passToEnd() override;
    void hush() override;
};

}  // namespace zorbi
