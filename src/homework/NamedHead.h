#pragma once

#include "shared/DialoguePart.h"

namespace zorbi {

/// Adds a speaker's head, or the default one when its picture cannot be loaded, and the name below it. Returns the
/// head.
Ref<Sprite> addNamedHead(Node& page, const DialogueSpeaker& speaker, Vec2 place);

}  // namespace zorbi
