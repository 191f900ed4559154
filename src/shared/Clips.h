#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shared/Screen.h"

// Spoken clips. What follows a clip is timed by the length that the host reports, not by the end of playback.

namespace zorbi {

/// The music channel holds one clip at a time; effects overlap.
enum class Channel { Music, Effect };

/// Seconds; never negative, and 0 when the host's answer is no usable number.
float clipLength(const std::string& path);
float totalClipLength(const std::vector<std::string>& paths);

void startClip(const std::string& path, Channel channel);
/// Plays at once and returns the length: `after(playClip(path, Channel::Music), [this] { next(); });`
float playClip(const std::string& path, Channel channel);

struct ClipOptions {
    Channel channel = Channel::Music;
    /// Waited after each clip, the last one included.
    float pause = 0;
    /// Called as the clip of that index starts.
    std::function<void(std::size_t index)> onClip;
};

/// An action that plays the clips one after another and is done when the last one is over:
/// `run(act::sequence(playClips(intro), [this] { beginLine(); }));`
ActionPtr playClips(std::vector<std::string> paths, const ClipOptions& options = {});

}  // namespace zorbi
