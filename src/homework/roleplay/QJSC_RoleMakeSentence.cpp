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
    // A line without a prompt stands in for itself, so that it too is coloured afresh when it is over.
    return isNone(line().shownText.value_or("")) ? line().text : line().shownText;
}

}  // namespace zorbi
