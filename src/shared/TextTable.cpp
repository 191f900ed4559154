/*
 * Reads the whole property list anew on each call; a value that is not a string counts as missing.
 */
#include "shared/TextTable.h"

#include "shared/Screen.h"

namespace zorbi {

std::string tableText(const std::string& key) {
    const ValueMap table = files::readPropertyList("gamePublic/ch_utf8.xml");
    const Value& text = valueOrNull(table, key);
    return text.isString() ? text.asString() : "";
}

}  // namespace zorbi
