/*
 * Makes the chat spoken alone from the picture, handing question and delay to createPage().
 */
#include "homework/dialogue/QJSC_PicSpeak.h"

namespace zorbi {

Ref<QJSC_PicSpeak> QJSC_PicSpeak::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_PicSpeak>({"QJSC_PicSpeak.cpp", "init"}, "init() error!", question, delay);
}

}  // namespace zorbi
