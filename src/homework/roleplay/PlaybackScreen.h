#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shared/Screen.h"

namespace zorbi {

/// The end of a role-play: over the dimmed picture a bar fills, and then one button plays the whole dialogue and
/// another starts it again.
class PlaybackScreen final : public Layer {
public:
    /// What becomes of a clip's entry in the effect cache before the clip plays.
    enum class Cache { Keep, Unload };

    struct Handlers {
        /// The buttons have come, the play button at that place.
        std::function<void(Vec2 playButton)> ready;
        std::function<void()> again;
    };

    /// It shows a copy of `picture` in the same place, so the original may slide away.
    PlaybackScreen(const Sprite& picture, std::vector<std::string> clips, Cache cache, Handlers handlers);

    /// A finger has come down. Does nothing while the bar fills.
    void tap(Vec2 point);

private:
    void showLoading(const Sprite& picture);
    void productAudio();
    void showButtons();
    void playComposeAudio(std::size_t index);

    std::vector<std::string> clips_;
    Cache cache_;
    Handlers handlers_;
    Ref<Node> loading_;
    Ref<Sprite> play_;
    Ref<Sprite> again_;
};

}  // namespace zorbi
