/*
 * Makes the page for hearing and reading each line, handing question and delay to createPage().
 */
#include "homework/dialogue/QJSC_DuologueAndRead.h"

namespace zorbi {

Ref<QJSC_DuologueAndRead> QJSC_DuologueAndRead::createLayer(const ValueMap& question, float delay) {
    return createPage<QJSC_DuologueAndRead>({"QJSC_DuologueAndRead.cpp", "init"}, "init() error!", question, delay);
}

}  // namespace zorbi
