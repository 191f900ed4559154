#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine::audio {

/// The open sound device and what is loaded into it. Only one can exist at a time.
class Mixer {
public:
    /// One that is not audible, or finds no device, plays into the void.
    explicit Mixer(bool audible);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void playMusic(const std::string& name);
    void stopMusic();
    void setMusicPaused(bool paused);

    void playEffect(const std::string& name);
    void preloadEffect(const std::string& name) { effect(name); }
    void unloadEffect(const std::string& name) { effects_.erase(name); }
    void stopEffects();
    void setEffectsPaused(bool paused);

    float duration(const std::string& name) const;

private:
    struct Free {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    /// Decoded while it plays, from a copy in memory: the file may be written again meanwhile.
    struct Clip {
        std::string bytes;
        std::unique_ptr<Mix_Music, Free> stream;
    };

    struct Effect {
        std::size_t fingerprint = 0;  ///< Of the file's bytes.
        std::unique_ptr<Mix_Chunk, Free> samples;
    };

    std::optional<std::string> readSound(const std::string& name) const;
    std::unique_ptr<Clip> loadClip(const std::string& name) const;
    Mix_Chunk* effect(const std::string& name);

    bool open_ = false;
    std::unique_ptr<Clip> music_;
    std::map<std::string, Effect> effects_;
};

}  // namespace engine::audio
