#pragma once

#include <string>

#include "shared/Screen.h"

namespace zorbi {

/// A landscape screen that is alone in its scene and has a back button: a reading game, or the notice in its place.
class GameScreen : public Layer {
public:
    virtual void backCallBack() = 0;

protected:
    /// `top` is in percent of the visible height.
    void addBackButton(Ref<Node> normal, Ref<Node> pressed, float top);
    void disableBackButton() { backMenu_->setEnabled(false); }
    /// What the main pictures are scaled by on a screen narrower than 3:2.
    float fit() const { return fit_; }

    void onExit() override;

private:
    float fit_ = fitFactor(kLandscapeDesign);
    Ref<Menu> backMenu_;
};

}  // namespace zorbi
