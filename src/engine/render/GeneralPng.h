#pragma once

#include <string_view>

#include "engine/render/Image.h"
#include "engine/render/PngFile.h"

namespace engine {

/// Decodes any legal PNG, with the pixels that the format defines: samples of fewer than 8 bits are scaled to the full
/// range, 16-bit samples keep their high byte, a colour key is compared with the whole sample (with those of its bits
/// that the depth has), and tRNS gives the palette its alphas. Refuses a damaged file, and one with a palette index
/// past the palette's end.
DecodedPng decodeGeneralPng(std::string_view bytes, Alpha alpha = Alpha::Straight);

}  // namespace engine
