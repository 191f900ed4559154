#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class Canvas;

/// A message over everything else. It does not block, and it outlives the end of the engine.
namespace messageBox {

struct Message {
    std::string title;
    std::string text;
};

void show(std::string title, std::string text);
/// Nothing while no box is up.
const std::optional<Message>& current();
/// Any tap or key does this.
void dismiss();
void paint(Canvas& canvas, Size visibleSize);

}  // namespace messageBox
}  // namespace engine
