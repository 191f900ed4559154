#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "engine/files/Value.h"
#include "homework/ItemFiles.h"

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

/// "rightaudio" if "play" is set, else empty. Both keys are needed.
std::string readRightAudio(const engine::ValueMap& question);

}  // namespace zorbi
