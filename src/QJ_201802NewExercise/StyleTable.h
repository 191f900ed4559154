#pragma once

#include <string_view>

#include "shared/Screen.h"

namespace zorbi {

/// Makes the page of the paper's current entry. Null, with the error text written, when that fails.
using PageFactory = Ref<Node> (*)();

/// Null for a style that no page of the paper has. Homework has styles of the same names, which follow other rules.
PageFactory findPageFactory(std::string_view style);

}  // namespace zorbi
