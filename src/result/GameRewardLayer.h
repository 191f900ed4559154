#pragma once

#include <string>

#include "engine/skeleton/Armature.h"
#include "shared/Screen.h"

namespace zorbi {

/// A landscape reward screen: the character cheers and then waits for a high five. No screen opens it at present.
class GameRewardLayer final : public Layer {
public:
    static Ref<Scene> scene();
    /// With `noCharacter` a notice is spoken on entering. Null when the character's file cannot be read.
    static Ref<GameRewardLayer> create(bool noCharacter);

    ~GameRewardLayer() override;
    void init(bool noCharacter);

private:
    void onEnter() override;
    void onEnterFinished() override;

    void showZorbi();
    void playGuoDuDongHua();
    void playFullParticle();
    void playAndListen(const std::string& movement);
    void animationEventCallBack(const std::string& completed);
    void touchEnded(Vec2 point);
    void jiquan();

    bool noCharacter_ = false;
    bool touchBeganInside_ = false;
    /// The code of the reading game that is being rewarded; only such a code is reported to the host.
    int resultCode_ = -1;
    Ref<Sprite> light_;
    Ref<Armature> character_;
    Ref<TouchListener> touchListener_;
};

}  // namespace zorbi
