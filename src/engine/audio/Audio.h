#pragma once

#include <functional>
#include <string>

/// One music channel and overlapping effects, all played once. Names are looked up through the search paths; a sound
/// that is missing or damaged is silent.
namespace engine::audio {

/// Replaces whatever the music channel holds.
void playMusic(const std::string& name);
void stopMusic();
void pauseMusic();
void resumeMusic();
bool isMusicPlaying();

void playEffect(const std::string& name);
void preloadEffect(const std::string& name);
void unloadEffect(const std::string& name);
void stopEffects();
void pauseEffects();
void resumeEffects();

/// Stops the effects and the music.
void stopAll();
/// Stops and forgets everything and closes the device. The next sound opens it again.
void end();

/// Seconds, by decoding the file; 0 when it cannot be read. Never more than its bytes could play at the lowest bit rate
/// of an MP3, whatever a damaged header claims.
float duration(const std::string& name);

/// Off by default: no device is opened and nothing is decoded, but the observer still hears everything.
void setOutputEnabled(bool enabled);

struct Event {
    enum class Kind {
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        PlayEffect,
        StopEffects,
        PauseEffects,
        ResumeEffects,
        PreloadEffect,
        UnloadEffect
    };
    Kind kind;
    std::string name;  ///< As the caller gave it.
};
void setObserver(std::function<void(const Event&)> observer);

}  // namespace engine::audio
