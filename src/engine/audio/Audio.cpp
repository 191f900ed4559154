#include "engine/audio/Audio.h"

#include <optional>

#include "engine/audio/Mixer.h"
#include "engine/core/Random.h"

namespace engine::audio {
namespace {

using Kind = Event::Kind;

/// Follows the music channel by the wall clock, so that it ends on time without a device and on a stepped clock too.
/// Times are kept in double: the host may set the clock anywhere, and two such times differ by more than an int64
/// holds.
struct Playback {
    std::string name;
    double startMs = 0;
    std::optional<double> pausedAtMs;
    std::optional<float> seconds;  ///< Worked out when first needed.
};

struct Player {
    bool outputEnabled = false;
    std::optional<Mixer> mixer;
    std::optional<Playback> music;
    std::function<void(const Event&)> observer;
};

Player& player() {
    // Never destroyed: destructors may still stop their sounds while the process ends.
    static auto* instance = new Player;
    return *instance;
}

Mixer& mixer() {
    if (!player().mixer) player().mixer.emplace(player().outputEnabled);
    return *player().mixer;
}

double nowMs() { return static_cast<double>(wallClockMs()); }

void announce(Kind kind, const std::string& name = {}) {
    if (player().observer) player().observer({kind, name});
}

}  // namespace

void playMusic(const std::string& name) {
    announce(Kind::PlayMusic, name);
    if (player().outputEnabled) mixer().playMusic(name);
    player().music = Playback{.name = name, .startMs = nowMs()};
}

void stopMusic() {
    announce(Kind::StopMusic);
    if (player().mixer) mixer().stopMusic();
    player().music.reset();
}

void pauseMusic() {
    announce(Kind::PauseMusic);
    if (player().mixer) mixer().setMusicPaused(true);
    if (auto& music = player().music; music && !music->pausedAtMs) music->pausedAtMs = nowMs();
}

void resumeMusic() {
    announce(Kind::ResumeMusic);
    if (player().mixer) mixer().setMusicPaused(false);
    if (auto& music = player().music; music && music->pausedAtMs) {
        music->startMs += nowMs() - *music->pausedAtMs;
        music->pausedAtMs.reset();
    }
}

bool isMusicPlaying() {
    auto& music = player().music;
    if (!music || music->pausedAtMs) return false;
    if (!music->seconds) music->seconds = duration(music->name);
    return static_cast<float>(nowMs() - music->startMs) < *music->seconds * 1000;
}

void playEffect(const std::string& name) {
    announce(Kind::PlayEffect, name);
    if (player().outputEnabled) mixer().playEffect(name);
}

void preloadEffect(const std::string& name) {
    announce(Kind::PreloadEffect, name);
    if (player().outputEnabled) mixer().preloadEffect(name);
}

void unloadEffect(const std::string& name) {
    announce(Kind::UnloadEffect, name);
    if (player().mixer) mixer().unloadEffect(name);
}

void stopEffects() {
    announce(Kind::StopEffects);
    if (player().mixer) mixer().stopEffects();
}

void pauseEffects() {
    announce(Kind::PauseEffects);
    if (player().mixer) mixer().setEffectsPaused(true);
}

void resumeEffects() {
    announce(Kind::ResumeEffects);
    if (player().mixer) mixer().setEffectsPaused(false);
}

void stopAll() {
    stopEffects();
    stopMusic();
}

void end() {
    stopAll();
    player().mixer.reset();
}

float duration(const std::string& name) { return mixer().duration(name); }

void setOutputEnabled(bool enabled) {
    if (enabled != player().outputEnabled) player().mixer.reset();
    player().outputEnabled = enabled;
}

void setObserver(std::function<void(const Event&)> observer) { player().observer = std::move(observer); }

}  // namespace engine::audio
