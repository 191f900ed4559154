#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// A character's bones and movements, as its file gives them (docs/file-formats.md).
struct Skeleton {
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;  ///< Always an earlier bone.
        Vec2 position;
        int z = 0;
        std::string frame;
        Vec2 anchor;
    };

    /// How far a bone is from its rest at one moment.
    struct Key {
        float time = 0;
        Vec2 offset;
        float rotation = 0;
        float scale = 1;
    };
    /// In order of time.
    using Track = std::vector<Key>;

    struct Movement {
        float duration = 0;
        bool loops = false;
        std::vector<Track> tracks;  ///< One for each bone.
    };

    /// Nothing, and a log line, when the file is missing or does not hold together.
    static std::optional<Skeleton> read(const std::string& file);
    /// Between two keys the values change evenly; outside them the nearest key holds. An empty track rests.
    static Key sample(const Track& track, float time);

    std::vector<Bone> bones;
    std::map<std::string, Movement> movements;
};

}  // namespace engine
