/*
 * Turns the window's mouse and keyboard events into touches and keys for the director, and fits
 * the frame into the window. Mouse positions go through the same box that places the frame on
 * screen, so a click lands on what is seen there. One flag follows the finger from press to
 * release.
 */
#include "engine/platform/WindowView.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kFinger = 0;

}  // namespace

bool WindowView::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                // The flag is never reset, and the rest of the queue is still handled.
                closed_ = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                handleButton(event.button);
                break;
            case SDL_MOUSEMOTION:
                if (touching_)
                    Director::get().touch(TouchPhase::Moved, kFinger, toScene(event.motion.x, event.motion.y));
                break;
            case SDL_KEYUP:
                if (event.key.keysym.sym == SDLK_ESCAPE) Director::get().releaseKey(kBackKey);
                break;
            default:
                break;
        }
    }
    return !closed_;
}

void WindowView::handleButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return;
    const Vec2 location = toScene(button.x, button.y);
    if (button.state == SDL_PRESSED) {
        // The black bars are no part of the screen.
        touching_ = Rect::of(visibleSize()).contains(location);
        if (touching_) Director::get().touch(TouchPhase::Began, kFinger, location);
    } else if (std::exchange(touching_, false)) {
        Director::get().touch(TouchPhase::Ended, kFinger, location);
    }
}

Size WindowView::windowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window(), &width, &height);
    // At least one pixel, because the size of the box becomes a divisor.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

Rect WindowView::frameBox() const {
    const Size room = windowSize();
    const Size frame = frameSize();
    // A 1080x1920 frame in a 1000x960 window gets min(0.93, 0.5), so it is shown as 540x960 with
    // its corner at (230, 0).
    const Size shown = frame * std::min(room.width / frame.width, room.height / frame.height);
    const Vec2 corner = room.centre() - shown.centre();
    return {corner.x, corner.y, shown.width, shown.height};
}

Vec2 WindowView::toScene(int column, int row) const {
    const Rect box = frameBox();
    // Rows count down from the top while the scene counts up from the bottom, and the half aims at
    // the pixel's centre. In that window, column 500 and row 0 give (500.5, 959.5), which is (541,
    // 1919) in a scene 1920 high.
    const Vec2 pixel{static_cast<float>(column) + 0.5F, windowSize().height - static_cast<float>(row) - 0.5F};
    return (pixel - Vec2{box.x, box.y}) * (visibleSize().height / box.height);
}

}  // namespace engine
