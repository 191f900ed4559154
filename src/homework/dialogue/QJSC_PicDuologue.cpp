/*
 * Makes the answering chat with hidden lines, handing question and delay to createPage().
 */
#include "homework/dialogue/QJSC_PicDuologue.h"

namespace zorbi {

Ref<QJSC_PicDuologue> QJSC_PicDuologue::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_PicDuologue>({"QJSC_PicDuologue.cpp", "init"}, "init() error!", question, delay);
}

}  // namespace zorbi
