#pragma once

#include "engine/platform/GlView.h"

namespace engine {

/// Shows the frame in a desktop window, where the mouse is the finger and Escape the back key.
class WindowView final : public GlView {
public:
    using GlView::GlView;

    void present() override { showFrame(frameBox()); }
    bool pumpEvents() override;

private:
    Size windowSize() const;
    /// The largest centred box of the frame's shape, in the window's pixels.
    Rect frameBox() const;
    Vec2 toScene(int column, int row) const;
    void handleButton(const SDL_MouseButtonEvent& button);

    bool touching_ = false;
    bool closed_ = false;
};

}  // namespace engine
