#include "homework/roleplay/QJSC_RoleSelfRead.h"

namespace zorbi {

Ref<QJSC_RoleSelfRead> QJSC_RoleSelfRead::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_RoleSelfRead>({"QJSC_RoleSelfRead.cpp", "init"}, "init() error!", question, delay);
}

QJSC_RoleSelfRead::QJSC_RoleSelfRead() : RolePlay(kRecordID, {}) {}

void QJSC_RoleSelfRead::passToPlayback() {
    // Next turns yellow with this star, but the session stays busy until the playback screen has filed the record.
    showStarThen([this] { enterProductLayer(); }, true);
}

}  // namespace zorbi
