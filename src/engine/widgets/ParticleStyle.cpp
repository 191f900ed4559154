/*
 * Turns a property list into a particle style. Whatever goes wrong in reading is thrown as an
 * exception and caught in `load`, so a caller gets either a complete style or a default one, never
 * a half-read one. The picture is required; other keys have fallbacks.
 */
#include "engine/widgets/ParticleStyle.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Caches.h"

namespace engine {
namespace {

constexpr float kMostParticles = 10'000;

// A missing key gives the fallback. Infinities and NaN are refused here, because the clamp and the
// conversion to an integer in `read` could not deal with NaN.
float number(const ValueMap& keys, const std::string& key, float fallback = 0) {
    const Value& value = valueOrNull(keys, key);
    const float result = value.isNull() ? fallback : value.asFloat();
    if (!std::isfinite(result)) throw std::runtime_error(key + " is not a number");
    return result;
}

ParticleStyle::Spread spreadOf(const ValueMap& keys, const std::string& key, float fallback = 0) {
    // The variance has a key of its own, such as `speedVariance` for `speed`, and is 0 when that
    // is missing.
    return {number(keys, key, fallback), number(keys, key + "Variance")};
}

Color color(const ValueMap& keys, const std::string& key) {
    const std::string text = valueOrNull(keys, key).asString();
    if (text.empty()) return kWhite;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Exactly a hash and eight hexadecimal digits pass. Parsing must reach the end of the text, so
    // `#12G45678` is refused at the G.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw std::runtime_error(key + " is not a colour");
    }
    const auto byte = [bits](unsigned shift) { return static_cast<std::uint8_t>(bits >> shift); };
    // The digits run red, green, blue, alpha: `#FF800040` gives 255, 128, 0 and 64.
    return {byte(24), byte(16), byte(8), byte(0)};
}

ParticleStyle read(const std::string& file) {
    const ValueMap keys = files::readPropertyList(file);
    if (!keys.contains("texture")) throw std::runtime_error("it names no picture");
    const Ref<Texture> texture = textures::loadBeside(file, keys.at("texture").asString());
    if (!texture) throw std::runtime_error("its picture is missing");

    // Read ahead of the rest because its mean is the fallback for `endSize`: a file with a start
    // size of 20 and no end size ends at 20 too.
    const auto startSize = spreadOf(keys, "startSize", 32);
    // The particle count is clamped while it is still a float, since converting a negative one to
    // `std::size_t` is undefined. A missing duration becomes -1, which the emitter takes as
    // endless.
    return {
        .texture = texture,
        .maxParticles = static_cast<std::size_t>(std::clamp(number(keys, "maxParticles", 50), 0.0F, kMostParticles)),
        .duration = number(keys, "duration", -1),
        .lifetime = spreadOf(keys, "lifetime", 1),
        .angle = spreadOf(keys, "angle", 90),
        .speed = spreadOf(keys, "speed"),
        .radialAcceleration = number(keys, "radialAcceleration"),
        .gravity = {number(keys, "gravityX"), number(keys, "gravityY")},
        .spread = {number(keys, "spreadX"), number(keys, "spreadY")},
        .startSize = startSize,
        .endSize = number(keys, "endSize", startSize.mean),
        .spin = spreadOf(keys, "spin"),
        .startColor = color(keys, "startColor"),
        .endColor = color(keys, "endColor"),
        .blend = valueOrNull(keys, "additive").asBool() ? Blend{BlendFactor::One, BlendFactor::One} : Blend{},
    };
}

}  // namespace

ParticleStyle ParticleStyle::load(const std::string& file) {
    try {
        return read(file);
    } catch (const std::exception& failure) {
        logError("cannot read the particle file {}: {}", file, failure.what());
        // With a maximum of 0 particles the emitter never starts, so nothing gets to use the null
        // texture.
        return {};
    }
}

}  // namespace engine
