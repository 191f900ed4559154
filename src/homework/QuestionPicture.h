#pragma once

#include "engine/core/Geometry.h"

namespace zorbi {

/// Where a page's large picture stands, in percent, until `fitCurImage` hangs it under the top board.
inline constexpr engine::Vec2 kQuestionPicturePlace{50, 75.4};

}  // namespace zorbi
