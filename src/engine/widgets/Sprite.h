#pragma once

#include <stdexcept>
#include <string>

#include "engine/render/Blend.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class MissingPicture : public std::runtime_error {
public:
    explicit MissingPicture(const std::string& name) : std::runtime_error("cannot load the picture " + name) {}
};

/// A picture, anchored at its centre.
class Sprite : public Node {
public:
    /// Null when the picture cannot be loaded, for callers that have another way.
    [[nodiscard]] static Ref<Sprite> create(const std::string& file);
    /// Throws `MissingPicture`, for a picture that a page cannot do without.
    static Ref<Sprite> require(const std::string& file);
    /// An empty sprite when the picture cannot be loaded, for mere decoration.
    static Ref<Sprite> orEmpty(const std::string& file);
    /// A frame of a sprite sheet; an empty sprite when no sheet has it.
    static Ref<Sprite> fromSheet(const std::string& frameName);
    static Ref<Sprite> fromTexture(const Ref<Texture>& texture);

    /// Without a frame the sprite is 0 × 0.
    explicit Sprite(SpriteFrame frame = {});

    const SpriteFrame& frame() const { return frame_; }
    /// Resets the size, and keeps scale and flip.
    void setFrame(SpriteFrame frame);
    /// False, with the sprite as it was, when the picture cannot be loaded.
    bool setPicture(const std::string& file);

    /// Mirrors the picture, not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Canvas& canvas, const Pose& pose) override;

private:
    SpriteFrame frame_;
    Blend blend_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
