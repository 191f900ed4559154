/*
 * Counts the edits of a picture and remembers whether it is opaque until the next edit.
 */
#include "engine/render/Texture.h"

#include <utility>

namespace engine {

Texture::Texture(Image premultiplied, std::string source)
    : image_(std::move(premultiplied)), source_(std::move(source)) {}

// Call it anew for each round of changes: writing through a reference kept from earlier raises no
// revision.
Image& Texture::edit() {
    ++revision_;
    opaque_.reset();
    return image_;
}

bool Texture::isOpaque() const {
    if (!opaque_) opaque_ = image_.isOpaque();
    return *opaque_;
}

SpriteFrame SpriteFrame::whole(const Ref<Texture>& texture) {
    if (!texture) return {};
    return {texture, Rect::of(texture->size()), texture->source()};
}

}  // namespace engine
