#pragma once

#include <functional>
#include <string>

#include "QJ_201802NewExercise/PaperLook.h"

namespace zorbi {

/// A card with a message over a shaded screen. While it is shown, no touch reaches the paper.
class PopUp : TextureSweeper, public Layer {
protected:
    static constexpr Color kFootColor{164, 164, 164};
    static constexpr float kFadeInTime = 0.1F;

    PopUp(const std::string& name, const std::string& cardPicture, const std::string& message);

    /// A small text along the card's lower edge.
    Ref<Label> addFootLabel(const std::string& text, float xPercent);
    void show();
    void hide();
    virtual void touchBegan(Vec2 /*point*/) {}

    Sprite& hintCard() const { return *hintCard_; }
    Label& messageLabel() const { return *messageLabel_; }

private:
    Ref<TouchListener> touchListener_;
    Ref<Sprite> hintCard_;
    Ref<Label> messageLabel_;
};

}  // namespace zorbi
