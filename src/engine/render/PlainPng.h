#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/PictureHeader.h"

namespace engine {

/// Decodes the usual kind of PNG (8-bit RGB or RGBA, not interlaced, no colour key) several times as fast as the
/// general decoder, and in one block of memory: decoding is most of a change of page. Nothing for any other or a
/// damaged file. `header` is that of the bytes, and no larger than an image may be.
std::optional<std::vector<Color>> decodePlainPng(std::string_view bytes, PictureHeader header);

}  // namespace engine
