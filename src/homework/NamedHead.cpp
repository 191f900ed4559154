#include "homework/NamedHead.h"

#include "app/PersonalApi.h"
#include "shared/FileNames.h"

namespace zorbi {

Ref<Sprite> addNamedHead(Node& page, const DialogueSpeaker& speaker, Vec2 place) {
    Ref<Sprite> head = Sprite::create(PersonalApi::getGamePath(speaker.picture));
    if (!head) head = Sprite::orEmpty(res::kDefaultHead);
    page.add(head, {.at = place});

    const TextStyle style{.font = res::kSystemFont, .size = 38, .color = {96, 96, 96}, .align = Align::Centre};
    page.add(Label::create(speaker.name, style), {.at = place - Vec2{0, head->height() * 2 / 3}});
    return head;
}

}  // namespace zorbi
