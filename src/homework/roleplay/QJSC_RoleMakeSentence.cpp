#include "homework/roleplay/QJSC_RoleMakeSentence.h"

#include "shared/LessonText.h"

namespace zorbi {

Ref<QJSC_RoleMakeSentence> QJSC_RoleMakeSentence::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_RoleMakeSentence>({"QJSC_RoleMakeSentence.cpp", "init"}, "init() error!", question, delay);
}

QJSC_RoleMakeSentence::QJSC_RoleMakeSentence()
    : RolePlay(kRecordID, {.bubbles = {.smallUpTo = 8, .singleUpTo = 22, .columns = 27}}) {}

void QJSC_RoleMakeSentence::passToPlayback() {
    // The star of the playback screen stands for this line's.
    enterProductLayer();
}

std::optional<std::string> QJSC_RoleMakeSentence::prompt() const {
    return isNone(line().shownText.value_or("")) ? std::nullopt : line().shownText;
}

}  // namespace zorbi
