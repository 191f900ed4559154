#pragma once

#include "shared/Screen.h"

namespace zorbi {

/// The hint sign: a signboard with blinking eyes that lights up after a wrong answer and folds away when tapped.
class LightWrongSprite final : public Sprite {
public:
    /// Where it stands on a page with a microphone, in percent.
    static constexpr Vec2 kReadingPlace{50, 23.4F};

    /// Visible and tappable; null when its picture cannot be loaded.
    [[nodiscard]] static Ref<LightWrongSprite> create();
    /// Adds a hidden sign at double size, times `fit`; null as for `create`.
    static Ref<LightWrongSprite> addTo(Node& page, Vec2 position, float fit);
    explicit LightWrongSprite(SpriteFrame sign);

    /// Lights the sign for two seconds.
    void showLight();
    void hideLight();
    void clickLight();
    /// Stays true after the sign has gone out by itself.
    bool getCanClick() const { return canClick_; }
    /// Visible, tappable and under that point of its parent's space.
    bool isTappedAt(Vec2 point) const { return isVisible() && canClick_ && boundingBox().contains(point); }

private:
    Ref<Sprite> eyes_;
    bool canClick_ = true;
};

}  // namespace zorbi
