#pragma once

#include <optional>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that stretches to its size in the middle and keeps its corners. Anchored at its centre.
class NinePatch : public Node {
public:
    /// `middle` is the rectangle that stretches, in pixels from the picture's top left; the middle third by default.
    /// The three ways are those of `Sprite`.
    [[nodiscard]] static Ref<NinePatch> create(const std::string& file, std::optional<Rect> middle = {});
    static Ref<NinePatch> require(const std::string& file, std::optional<Rect> middle = {});
    static Ref<NinePatch> orEmpty(const std::string& file, std::optional<Rect> middle = {});

    NinePatch(SpriteFrame frame, std::optional<Rect> middle);

    const SpriteFrame& frame() const { return frame_; }
    /// Resets the size to the picture's. False, with nothing changed, when the picture cannot be loaded.
    bool setPicture(const std::string& file, std::optional<Rect> middle);

    /// Mirrors the children too.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

protected:
    void draw(Canvas& canvas, const Pose& pose) override;

private:
    void setFrame(SpriteFrame frame, std::optional<Rect> middle);

    SpriteFrame frame_;
    Rect middle_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
