#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

/// A picture that can be drawn. It keeps its pixels, so that it outlives any GL context.
class Texture final : public Object {
public:
    /// The colours are already multiplied by their alpha.
    explicit Texture(Image premultiplied, std::string source = {});

    Size size() const { return {static_cast<float>(image_.width()), static_cast<float>(image_.height())}; }
    const Image& image() const { return image_; }
    /// For changing the pixels: they are sent to GL again before they are next drawn.
    Image& edit();
    /// Rises with every `edit`.
    std::uint64_t revision() const { return revision_; }
    /// The name that it was loaded by; empty for a picture made in memory.
    const std::string& source() const { return source_; }
    /// No pixel lets anything through, so that it can be drawn without blending.
    bool isOpaque() const;

private:
    Image image_;
    std::string source_;
    std::uint64_t revision_ = 0;
    mutable std::optional<bool> opaque_;
};

/// A part of a texture.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect area;         ///< In pixels from the texture's top left.
    std::string name;  ///< The file name, or the frame's name in its sheet.

    /// Empty without a texture.
    static SpriteFrame whole(const Ref<Texture>& texture);

    explicit operator bool() const { return texture != nullptr; }
};

}  // namespace engine
