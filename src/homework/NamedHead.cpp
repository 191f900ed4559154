#include "homework/NamedHead.h"

#include "app/PersonalApi.h"
#include "shared/FileNames.h"

namespace zorbi {

Ref<Sprite> addNamedHead(Node& page, const DialogueSpeaker& speaker, Vec2 place) {
    Ref<Sprite> head = Sprite::create(PersonalApi::getGamePath(speaker.picture));
    if (!head) head = Sprite::orEmpty(res::kDefaultHead);
    page.add(head, {.at = place});

    const TextStyle style{.font = res::kSystemFont, .size = 38, .color = kTextGrey, .align = Align::Centre};
    // In front of the heads, since the halo of one in the row below reaches up to it.
    page.add(Label::create(speaker.name, style), {.at = place - Vec2{0, head->height() * 2 / 3}, .z = 1});
    return head;
}

}  // namespace zorbi
