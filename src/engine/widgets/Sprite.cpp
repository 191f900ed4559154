/*
 * Draws one picture frame, stretched over the node's size. The factories part ways when there is
 * no picture: `create` returns null, `require` throws, and the others can give a sprite without a
 * frame, which draws nothing.
 */
#include "engine/widgets/Sprite.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Caches.h"
#include "engine/render/Canvas.h"

namespace engine {

Ref<Sprite> Sprite::create(const std::string& file) {
    SpriteFrame frame = frames::ofFile(file);
    return frame ? make<Sprite>(std::move(frame)) : nullptr;
}

Ref<Sprite> Sprite::require(const std::string& file) {
    if (auto sprite = create(file)) return sprite;
    throw MissingPicture(file);
}

Ref<Sprite> Sprite::orEmpty(const std::string& file) { return make<Sprite>(frames::ofFile(file)); }

Ref<Sprite> Sprite::fromSheet(const std::string& frameName) {
    SpriteFrame frame = frames::find(frameName);
    if (!frame) logError("no sprite sheet has the frame {}", frameName);
    return make<Sprite>(std::move(frame));
}

Ref<Sprite> Sprite::fromTexture(const Ref<Texture>& texture) { return make<Sprite>(SpriteFrame::whole(texture)); }

Sprite::Sprite(SpriteFrame frame) {
    setAnchor(anchor::centre);
    setFrame(std::move(frame));
}

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    // A new frame undoes any size set before, so a different size must be set after it.
    setSize(frame_.area.size());
}

bool Sprite::setPicture(const std::string& file) {
    SpriteFrame frame = frames::ofFile(file);
    // Checked before anything changes, so the old picture and size survive a failed load.
    if (!frame) return false;
    setFrame(std::move(frame));
    return true;
}

void Sprite::draw(Canvas& canvas, const Pose& pose) {
    if (!frame_) return;
    Rect source = frame_.area;
    // Starts at the far edge and reads backwards: x 10 with width 20 becomes x 30 with width -20.
    // Only the source turns, so the node's children are not mirrored.
    if (flippedX_) source = {source.right(), source.y, -source.width, source.height};
    // Works on the rectangle as the line above left it, so both flips can combine.
    if (flippedY_) source = {source.x, source.top(), source.width, -source.height};
    canvas.picture(pose.transform, Rect::of(size()), *frame_.texture, source, pose.tint, blend_);
}

}  // namespace engine
