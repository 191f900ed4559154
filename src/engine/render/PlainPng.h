#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Image.h"
#include "engine/render/PngFile.h"

namespace engine {

/// Decodes the usual kind of PNG (8-bit RGB or RGBA, not interlaced, no tRNS) several times as fast as the general
/// decoder, and in one block of memory: decoding is most of a change of page. Any other kind is left to the general
/// decoder, but a damaged file is refused here. Premultiplied colours, when asked for, are worked out row by row as
/// the rows are restored, which costs less than a pass of their own.
DecodedPng decodePlainPng(std::string_view bytes, Alpha alpha = Alpha::Straight);

/// Encodes a picture as a plain PNG, fast rather than small, since a capture of the screen is saved within a frame:
/// 8-bit RGB when every pixel is opaque, else RGBA, in one IDAT, at the fastest level and with unfiltered rows, which
/// on a capture of the result screen come out smaller there than with any single filter. Nothing for an empty picture,
/// or when memory runs out.
std::optional<std::string> encodePlainPng(const Image& image);

}  // namespace engine
