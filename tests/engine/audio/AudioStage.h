#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "support/Stage.h"

namespace testing_support {

inline constexpr int kEveryChannel = -1;

inline std::string littleEndian(std::uint64_t number, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(number >> 8 * i);
    return text;
}

inline std::string chunk(std::string_view id, std::string_view body) {
    return std::string(id) + littleEndian(body.size(), 4) + std::string(body) + std::string(body.size() % 2, '\0');
}

inline std::string riff(std::string_view chunks) {
    return "RIFF" + littleEndian(4 + chunks.size(), 4) + "WAVE" + std::string(chunks);
}

/// Plain samples, 8000 a second.
inline std::string format(int channels, int bits, int blockSize) {
    constexpr int kRate = 8000;
    return chunk("fmt ", littleEndian(1, 2) + littleEndian(channels, 2) + littleEndian(kRate, 4) +
                             littleEndian(blockSize * kRate, 4) + littleEndian(blockSize, 2) + littleEndian(bits, 2));
}

/// Silence, mono and 16 bits, with further chunks before or after the samples.
inline std::string wav(double seconds, std::string_view before = {}, std::string_view after = {}) {
    const std::string samples(static_cast<std::size_t>(seconds * 8000) * 2, '\0');
    return riff(format(1, 16, 2) + std::string(before) + chunk("data", samples) + std::string(after));
}

/// Plays for real, on a machine that has no sound device.
class Audio : public Stage {
public:
    Audio() {
        setenv("SDL_AUDIODRIVER", "none", 1);
        engine::audio::setOutputEnabled(true);
        scratch.write("long.wav", wav(30));
    }
    ~Audio() override { engine::audio::setOutputEnabled(false); }
};

}  // namespace testing_support
