/*
 * Reads a skeleton from JSON and works out a bone's pose at a given time. The bones are read
 * first, because the movements refer to them by name and are stored by their index. The helpers
 * report bad data by throwing, and the reader turns that into a log line and an empty result, so
 * no half-read skeleton gets out. Tracks are sorted as they are read, which sampling relies on.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/files/Json.h"

namespace engine {
namespace {

float number(const ValueMap& fields, const std::string& key, float otherwise = 0) {
    return fields.contains(key) ? fields.at(key).asFloat() : otherwise;
}

// Where two bones share a name, the first is taken.
std::size_t indexOf(const std::vector<Skeleton::Bone>& bones, const std::string& name) {
    const auto bone = std::ranges::find(bones, name, &Skeleton::Bone::name);
    if (bone == bones.end()) throw std::runtime_error("no bone is named " + name);
    return static_cast<std::size_t>(bone - bones.begin());
}

Skeleton::Bone readBone(const ValueMap& fields, const std::vector<Skeleton::Bone>& earlier) {
    Skeleton::Bone bone{.name = fields.at("name").asString(),
                        .position = {number(fields, "x"), number(fields, "y")},
                        .z = valueOrNull(fields, "z").asInt(),
                        .frame = valueOrNull(fields, "frame").asString(),
                        .anchor = {number(fields, "anchorX", 0.5F), number(fields, "anchorY", 0.5F)}};
    // Only the bones read so far are searched, so a parent that comes later in the file, or a bone
    // that names itself, fails the whole read. Armature relies on this order when it builds its
    // nodes.
    if (fields.contains("parent")) bone.parent = indexOf(earlier, fields.at("parent").asString());
    return bone;
}

Skeleton::Track readTrack(const ValueList& keys) {
    Skeleton::Track track;
    for (const Value& key : keys) {
        const ValueMap& fields = key.asMap();
        track.push_back({.time = number(fields, "time"),
                         .offset = {number(fields, "x"), number(fields, "y")},
                         .rotation = number(fields, "rotation"),
                         .scale = number(fields, "scale", 1)});
    }
    // sample() does a binary search and needs the keys in order of time. Keys with equal times
    // keep their order from the file.
    std::ranges::stable_sort(track, {}, &Skeleton::Key::time);
    return track;
}

Skeleton::Movement readMovement(const ValueMap& fields, const std::vector<Skeleton::Bone>& bones) {
    // There is a track for each bone from the start, so a bone that the file leaves out of the
    // movement has an empty track and stays at rest.
    Skeleton::Movement movement{.duration = number(fields, "duration"),
                                .loops = valueOrNull(fields, "loop").asBool(),
                                .tracks = std::vector<Skeleton::Track>(bones.size())};
    // Armature takes the remainder of the time by the duration, which has no value for zero.
    if (movement.duration <= 0) throw std::runtime_error("a movement has no duration");
    for (const auto& [bone, keys] : fields.at("tracks").asMap()) {
        movement.tracks[indexOf(bones, bone)] = readTrack(keys.asList());
    }
    return movement;
}

}  // namespace

std::optional<Skeleton> Skeleton::read(const std::string& file) {
    try {
        const Value root = files::readJson(file);
        Skeleton skeleton;
        for (const Value& bone : root.at("bones").asList()) {
            skeleton.bones.push_back(readBone(bone.asMap(), skeleton.bones));
        }
        for (const auto& [name, movement] : root.at("movements").asMap()) {
            skeleton.movements[name] = readMovement(movement.asMap(), skeleton.bones);
        }
        return skeleton;
    } catch (const std::exception& error) {
        logError("cannot read the skeleton {}: {}", file, error.what());
        return std::nullopt;
    }
}

Skeleton::Key Skeleton::sample(const Track& track, float time) {
    if (track.empty()) return {};
    // The first key later than `time`. With several keys at one moment the last of them counts,
    // and since `next` is strictly later than `last`, the division below is never by zero.
    const auto next = std::ranges::upper_bound(track, time, {}, &Key::time);
    if (next == track.begin()) return track.front();
    if (next == track.end()) return track.back();

    const Key& last = *std::prev(next);
    // With keys at 1 and 3 and a time of 1.5 the fraction is 0.25, so a rotation from 10 to 30
    // gives 15.
    const float fraction = (time - last.time) / (next->time - last.time);
    return {.time = time,
            .offset = last.offset + (next->offset - last.offset) * fraction,
            .rotation = std::lerp(last.rotation, next->rotation, fraction),
            .scale = std::lerp(last.scale, next->scale, fraction)};
}

}  // namespace engine
