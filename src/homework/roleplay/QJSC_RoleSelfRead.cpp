#include "homework/roleplay/QJSC_RoleSelfRead.h"

namespace zorbi {

Ref<QJSC_RoleSelfRead> QJSC_RoleSelfRead::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_RoleSelfRead>({"QJSC_RoleSelfRead.cpp", "init"}, "init() error!", question, delay);
}

QJSC_RoleSelfRead::QJSC_RoleSelfRead() : RolePlay(kRecordID, {}) {}

void QJSC_RoleSelfRead::passToPlayback() {
    // Next comes on with this star, so the record cannot wait for the playback screen.
    closeQuestion();
    showStarThen([this] { enterProductLayer(); }, true);
}

}  // namespace zorbi
