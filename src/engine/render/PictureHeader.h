#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// What a picture file claims about itself, known before any memory is spent on its pixels.
struct PictureHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    /// Nothing unless the bytes are a PNG or JPEG that reaches its end mark, and a JPEG whose coded data could fill
    /// its frame. The JPEG decoder would paint the missing part of a truncated file grey and report success, after it
    /// has spent the memory that the frame claims.
    static std::optional<PictureHeader> read(std::string_view bytes);
};

/// A number as picture files store it. Bytes past the end read as 0.
std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t length);

}  // namespace engine
