#pragma once

#include "homework/roleplay/RolePlay.h"

namespace zorbi {

/// The child reads the lines of the role without hearing them first.
class QJSC_RoleSelfRead final : public RolePlay, public LiveRecorder<QJSC_RoleSelfRead, RecordID::RoleSelfRead> {
public:
    static Ref<QJSC_RoleSelfRead> createLayer(const ValueMap& question, float delay);
    QJSC_RoleSelfRead();

private:
    void passToPlayback() override;
};

}  // namespace zorbi
