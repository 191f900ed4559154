#pragma once

#include <string>

#include "shared/Screen.h"

namespace zorbi {

/// A round copy of a head picture, `diameter` across. A picture that cannot be loaded gives the plain disc.
Ref<Sprite> circleIcon(const std::string& file, float diameter);

}  // namespace zorbi
