#include "engine/audio/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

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
/// At the lowest bit rate of an MP3, 8 kbit/s; a WAV file that SDL's reader takes holds more.
constexpr double kFewestBytesPerSecond = 1000;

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

std::uint32_t readLittleEndian(std::string_view bytes, std::size_t width = 4) {
    std::uint32_t number = 0;
    for (std::size_t at = width; at-- > 0;) number = number << 8 | static_cast<std::uint8_t>(bytes[at]);
    return number;
}

std::string littleEndian(std::uint32_t number) {
    std::string bytes;
    for (int at = 0; at < 4; ++at) bytes += static_cast<char>(number >> 8 * at);
    return bytes;
}

/// Whether each block of samples has room for a sample of every channel. SDL's reader counts the blocks by the size
/// that the header gives, and then converts more samples than the file holds, from memory that was never written.
bool blocksHoldEveryChannel(std::string_view format) {
    constexpr std::size_t kChannels = 10;
    constexpr std::size_t kBlockSize = 20;
    constexpr std::size_t kBits = 22;
    if (format.size() < kBits + 2) return false;
    const std::uint32_t sampleBytes = (readLittleEndian(format.substr(kBits), 2) + 7) / 8;
    return readLittleEndian(format.substr(kBlockSize), 2) >=
           readLittleEndian(format.substr(kChannels), 2) * sampleBytes;
}

/// The mixer's own reader trusts a WAV header and divides by what it finds there; SDL's reader checks it.
bool isIntactWav(const std::string& wav) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(sourceOf(wav), SDL_TRUE, &format, &samples, &length)) return false;
    SDL_FreeWAV(samples);
    return format.freq >= kLowestRate && format.freq <= kHighestRate;
}

/// A WAV file of its format and its samples alone, when both are whole and SDL's reader takes them. The mixer's own
/// reader believes every other chunk (loop points, tags, a second data chunk) and reads or reserves what it claims, and
/// a decoder would reserve whatever length a cut-short data chunk claims.
std::optional<std::string> plainWav(std::string_view wav) {
    constexpr std::size_t kFirstChunk = 12;
    constexpr std::size_t kChunkHeader = 8;
    if (wav.size() < kFirstChunk || wav.substr(8, 4) != "WAVE") return std::nullopt;
    std::string_view format;
    for (std::size_t at = kFirstChunk; at + kChunkHeader <= wav.size();) {
        const std::size_t length = readLittleEndian(wav.substr(at + 4));
        if (length > wav.size() - at - kChunkHeader) return std::nullopt;
        const std::string_view chunk = wav.substr(at, kChunkHeader + length);
        if (chunk.starts_with("fmt ") && format.empty()) format = chunk;
        if (chunk.starts_with("data")) {
            if (!blocksHoldEveryChannel(format)) return std::nullopt;
            const auto padded = [](std::string_view piece) {
                return std::string(piece) + std::string(piece.size() % 2, '\0');
            };
            const std::string chunks = padded(format) + padded(chunk);
            std::string plain = "RIFF" + littleEndian(4 + chunks.size()) + "WAVE" + chunks;
            if (!isIntactWav(plain)) return std::nullopt;
            return plain;
        }
        at += kChunkHeader + length + length % 2;
    }
    return std::nullopt;
}

/// A tag of 16 bytes of padding: the decoder warns of one that is smaller.
constexpr std::string_view kEmptyTag("ID3\3\0\0\0\0\0\x10\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 26);

bool isWav(std::string_view sound) { return sound.starts_with("RIFF"); }

/// An MP3 without the ID3 tags at its ends, which hold no sound. The mixer and its decoder reserve and copy whatever
/// size a leading tag's frames claim, and the mixer loses what it read of a trailing tag when another tag before that
/// one is damaged. The decoder looks for the first frame as before, and refuses a file that has none.
std::string withoutTags(std::string_view mp3) {
    constexpr std::size_t kTagHeader = 10;
    constexpr char kHasFooter = 0x10;
    constexpr std::size_t kTrailingTag = 128;
    while (mp3.size() >= kTagHeader && mp3.starts_with("ID3")) {
        std::size_t length = kTagHeader + (mp3[5] & kHasFooter ? kTagHeader : 0);
        for (std::size_t at = 6; at < kTagHeader; ++at) {
            length += static_cast<std::size_t>(mp3[at] & 0x7F) << 7 * (kTagHeader - 1 - at);
        }
        mp3.remove_prefix(std::min(length, mp3.size()));
    }
    while (mp3.size() >= kTrailingTag && mp3.substr(mp3.size() - kTrailingTag).starts_with("TAG")) {
        mp3.remove_suffix(kTrailingTag);
    }
    return std::string(mp3);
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
    if (!clip) return 0;
    // A damaged header can claim a length of days, which a page would wait for.
    const double longest = static_cast<double>(clip->bytes.size()) / kFewestBytesPerSecond;
    return static_cast<float>(std::clamp(Mix_MusicDuration(clip->stream.get()), 0.0, longest));
}

std::optional<std::string> Mixer::readSound(const std::string& name) const {
    if (!open_) return std::nullopt;
    std::optional<std::string> bytes = files::read(name);
    if (!bytes) {
        logDebug("there is no sound {}", name);
        return bytes;
    }
    // The kind is told by what the mixer will see: a WAV behind a tag is checked as a WAV.
    if (!isWav(*bytes)) bytes = withoutTags(*bytes);
    if (isWav(*bytes)) {
        bytes = plainWav(*bytes);
        if (!bytes) logError("the sound {} is damaged or cut short", name);
    }
    return bytes;
}

std::unique_ptr<Mixer::Clip> Mixer::loadClip(const std::string& name) const {
    std::optional<std::string> bytes = readSound(name);
    if (!bytes) return nullptr;
    auto clip = std::make_unique<Clip>();
    clip->bytes = std::move(*bytes);
    // Named, so that no file reaches the mixer's readers of other kinds, which trust their headers.
    const Mix_MusicType kind = isWav(clip->bytes) ? MUS_WAV : MUS_MP3;
    clip->stream.reset(Mix_LoadMUSType_RW(sourceOf(clip->bytes), kind, SDL_TRUE));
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
        // An effect's kind cannot be named, but behind an ID3 tag any file that is not a WAV is taken for an MP3, so
        // that none reaches the mixer's readers of other kinds, which trust their headers.
        const std::string sound = isWav(*bytes) ? *bytes : std::string(kEmptyTag) + *bytes;
        // Closed here: the mixer forgets to close it when it takes a damaged MP3 for one.
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(sourceOf(sound), SDL_RWclose);
        cached.samples.reset(Mix_LoadWAV_RW(source.get(), SDL_FALSE));
        if (!cached.samples) {
            reportDamaged(name);
        } else if (cached.samples->alen == 0) {
            // What a WAV file of less than one sample gives, and an MP3 whose decoder gave up part of the way.
            logError("the sound {} holds no samples", name);
            cached.samples.reset();
        }
    }
    return cached.samples.get();
}

}  // namespace engine::audio
