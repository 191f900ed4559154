#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "engine/files/Value.h"

// The keys that choice questions share. File names come back as lesson paths, and a needed key that is missing throws.

namespace zorbi {

struct WordOption {
    std::string text;
    bool right = false;
};

struct PictureOption {
    std::string picture;
    /// Empty when the picture cannot be loaded: a blank board must not speak.
    std::string sound;
    bool right = false;
};

/// The first `atMost` of "text", compared with "right".
std::vector<WordOption> readWordOptions(const engine::ValueMap& question,
                                        std::size_t atMost = std::numeric_limits<std::size_t>::max());

/// Which options must have an "audio" key.
enum class SoundKey { Always, WithAPicture };
/// "content", compared with "rightimage".
std::vector<PictureOption> readPictureOptions(const engine::ValueMap& question, SoundKey needed);

/// "audio"; none when it is missing or no list.
std::vector<std::string> readAudioList(const engine::ValueMap& question);
/// "rightaudio" if "play" is set, else empty. Both keys are needed.
std::string readRightAudio(const engine::ValueMap& question);
/// Empty when the key is missing or names no clip.
std::string readOptionalClip(const engine::ValueMap& question, const std::string& key);

std::string lessonPath(const engine::Value& fileName);

}  // namespace zorbi
