#include "engine/audio/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kLowestRate = 4000;
constexpr int kHighestRate = 384000;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
constexpr int kEveryChannel = -1;
constexpr int kFirstFreeChannel = -1;

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool openVoid() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = openDevice();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return opened;
}

SDL_RWops* sourceOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// Whether the samples of a WAV file are all there. A decoder would reserve whatever length the file claims.
bool hasWholeSamples(std::string_view wav) {
    constexpr std::size_t kFirstChunk = 12;
    constexpr std::size_t kChunkHeader = 8;
    for (std::size_t at = kFirstChunk; at + kChunkHeader <= wav.size();) {
        Uint32 stored = 0;
        std::memcpy(&stored, wav.data() + at + 4, sizeof stored);
        const std::size_t length = SDL_SwapLE32(stored);
        if (length > wav.size() - at - kChunkHeader) return false;
        if (wav.substr(at, 4) == "data") return true;
        at += kChunkHeader + length + length % 2;
    }
    return false;
}

/// The mixer's own reader trusts a WAV header and divides by what it finds there; SDL's reader checks it.
bool isIntactWav(const std::string& wav) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!hasWholeSamples(wav) || !SDL_LoadWAV_RW(sourceOf(wav), SDL_TRUE, &format, &samples, &length)) return false;
    SDL_FreeWAV(samples);
    return format.freq >= kLowestRate && format.freq <= kHighestRate;
}

void reportDamaged(const std::string& name) { logError("cannot decode the sound {}: {}", name, Mix_GetError()); }

}  // namespace

Mixer::Mixer(bool audible) : open_((audible && openDevice()) || openVoid()) {
    if (open_) {
        Mix_AllocateChannels(kEffectChannels);
    } else {
        logError("there will be no sound: {}", Mix_GetError());
    }
}

Mixer::~Mixer() {
    if (!open_) return;
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playMusic(const std::string& name) {
    stopMusic();
    music_ = loadClip(name);
    if (music_) Mix_PlayMusic(music_->stream.get(), 1);
}

void Mixer::stopMusic() { music_.reset(); }

void Mixer::setMusicPaused(bool paused) {
    if (music_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::playEffect(const std::string& name) {
    if (Mix_Chunk* samples = effect(name)) Mix_PlayChannel(kFirstFreeChannel, samples, 0);
}

void Mixer::stopEffects() {
    if (open_) Mix_HaltChannel(kEveryChannel);
}

void Mixer::setEffectsPaused(bool paused) {
    if (open_) paused ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel);
}

float Mixer::duration(const std::string& name) const {
    const auto clip = loadClip(name);
    return clip ? static_cast<float>(std::max(0.0, Mix_MusicDuration(clip->stream.get()))) : 0;
}

std::optional<std::string> Mixer::readSound(const std::string& name) const {
    if (!open_) return std::nullopt;
    std::optional<std::string> bytes = files::read(name);
    if (!bytes) {
        logDebug("there is no sound {}", name);
    } else if (bytes->starts_with("RIFF") && !isIntactWav(*bytes)) {
        logError("the sound {} is damaged or cut short", name);
        bytes.reset();
    }
    return bytes;
}

std::unique_ptr<Mixer::Clip> Mixer::loadClip(const std::string& name) const {
    std::optional<std::string> bytes = readSound(name);
    if (!bytes) return nullptr;
    auto clip = std::make_unique<Clip>();
    clip->bytes = std::move(*bytes);
    clip->stream.reset(Mix_LoadMUS_RW(sourceOf(clip->bytes), SDL_TRUE));
    if (clip->stream) return clip;
    reportDamaged(name);
    return nullptr;
}

Mix_Chunk* Mixer::effect(const std::string& name) {
    const std::optional<std::string> bytes = readSound(name);
    if (!bytes) return nullptr;
    Effect& cached = effects_[name];
    const std::size_t fingerprint = std::hash<std::string>()(*bytes);
    if (cached.fingerprint != fingerprint) {
        cached.fingerprint = fingerprint;
        // Closed here: the mixer forgets to close it when it takes a damaged MP3 for one.
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(sourceOf(*bytes), SDL_RWclose);
        cached.samples.reset(Mix_LoadWAV_RW(source.get(), SDL_FALSE));
        if (!cached.samples) reportDamaged(name);
    }
    return cached.samples.get();
}

}  // namespace engine::audio
