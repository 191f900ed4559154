/*
 * Makes the answering chat with visible lines, handing question and delay to createPage().
 */
#include "homework/dialogue/QJSC_PicWordDuologue.h"

namespace zorbi {

Ref<QJSC_PicWordDuologue> QJSC_PicWordDuologue::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_PicWordDuologue>({"QJSC_PicWordDuologue.cpp", "init"}, "init() error!", question, delay);
}

}  // namespace zorbi
