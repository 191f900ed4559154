#pragma once

#include <string>

#include "homework/choice/SlotTable.h"
#include "shared/Screen.h"

// The text of the questions that are read under or beside pictures.

namespace zorbi {

/// Two or three boards under a picture and its sentence.
const SlotTable& gapFillSlots();

/// Left-aligned, wrapped at 85 % of the screen's width, and shrunk when that makes it taller than `heightLimit`.
Ref<Label> sentenceLabel(const std::string& text, float heightLimit = 220);

/// Wraps a label that is wider than `width`.
void wrapAt(Label& label, float width);

}  // namespace zorbi
