#pragma once

#include "shared/Screen.h"

namespace zorbi {

/// The speaking game's microphone on its grey circle, with the ring that fills during a recording. It starts hidden.
class GameMicrophone final : public Sprite {
public:
    GameMicrophone();

    void appear();
    /// It is shown, and its ring is empty.
    bool isReady() const;
    /// Shows the microphone pressed, and fills the ring in that time.
    void startRing(float seconds);
    /// The ring fades where it stands.
    void stopRing();
    void disappear();

private:
    Ref<Sprite> pressed_;
    Ref<Sprite> raised_;
    Ref<ProgressTimer> ring_;
};

}  // namespace zorbi
