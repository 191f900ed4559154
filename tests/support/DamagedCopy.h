#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace testing_support {

/// What a download cut off, a bad disk or a careless tool does to a file.
enum class Harm {
    CutShort,
    BitsFlipped,
    /// A length or size that the format stores: a PNG chunk's, a JPEG segment's, a WAV chunk's, an MP3 frame's
    /// bit rate or its header's counts. Any other file is cut short instead.
    LengthChanged,
};
inline constexpr std::array kEveryHarm{Harm::CutShort, Harm::BitsFlipped, Harm::LengthChanged};

struct DamagedCopy {
    std::string bytes;
    /// Such as "cut short to 120 of 5127 bytes".
    std::string how;
};

/// The bytes of a picture or a sound with that harm, done where and as the seed says.
DamagedCopy damagedCopy(const std::string& bytes, Harm harm, std::uint64_t seed);

/// A seed that a name always gives.
std::uint64_t seedOf(const std::string& name);

inline bool isSound(const std::string& path) { return path.ends_with(".mp3") || path.ends_with(".wav"); }
inline bool isPicture(const std::string& path) { return path.ends_with(".png") || path.ends_with(".jpg"); }

}  // namespace testing_support
