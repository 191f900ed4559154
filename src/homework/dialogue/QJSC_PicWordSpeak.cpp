/*
 * Makes the chat read alone from visible words, handing question and delay to createPage().
 */
#include "homework/dialogue/QJSC_PicWordSpeak.h"

namespace zorbi {

Ref<QJSC_PicWordSpeak> QJSC_PicWordSpeak::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_PicWordSpeak>({"QJSC_PicWordSpeak.cpp", "init"}, "init() error!", question, delay);
}

}  // namespace zorbi
