#pragma once

#include <string>

namespace zorbi {

/// One of the app's installed texts; empty when the table has none under that key.
std::string tableText(const std::string& key);

}  // namespace zorbi
