#pragma once

#include "shared/Screen.h"

namespace zorbi {

/// The round button beside a speaker's head. Its icon moves while that speaker is heard.
class SpeakerBubble final : public Sprite {
public:
    SpeakerBubble();

    void speakAction();
    void speakStopAction();

private:
    Ref<Sprite> icon_;
};

}  // namespace zorbi
