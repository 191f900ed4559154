#include "shared/RoundPicture.h"

#include "shared/FileNames.h"

namespace zorbi {

Ref<Sprite> circleIcon(const std::string& file, float diameter) {
    Ref<Sprite> head = Sprite::create(file);
    if (!head) head = Sprite::orEmpty(res::kRoundMask);
    const Ref<Sprite> mask = Sprite::orEmpty(res::kRoundMask);
    // Keeps what is drawn already where the mask is opaque, and clears the rest.
    mask->setBlend({BlendFactor::Zero, BlendFactor::SourceAlpha});

    const Size size{diameter, diameter};
    for (Sprite* sprite : {head.get(), mask.get()}) {
        sprite->setPosition(size.centre());
        if (sprite->width() > 0) sprite->setScale(diameter / sprite->width(), diameter / sprite->height());
    }
    Ref<Sprite> round = Sprite::fromTexture(renderToTexture(size, {head.get(), mask.get()}));
    round->setFlippedY(true);
    return round;
}

}  // namespace zorbi
