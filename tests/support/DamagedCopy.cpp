/*
 * Damages the bytes of a picture or sound in one of three ways and says in words what was done.
 * For a changed length, fieldsOf tells the format by its first bytes and walks the file for the
 * numbers it stores; one is drawn, read with valueOf, altered and put back with store. The walkers
 * follow the lengths that they find and stop where the next header no longer fits. All choices
 * come from one generator started with the seed, so the order of the draws is part of the result.
 */
#include "support/DamagedCopy.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

namespace testing_support {
namespace {

using Dice = std::mt19937_64;

/// A number that a file stores: some bits of `width` bytes.
struct Field {
    std::string name;
    std::size_t at = 0;
    std::size_t width = 4;
    bool bigEndian = true;
    unsigned shift = 0;
    unsigned bits = 32;
    /// For a length, the greatest that stays within the file.
    std::optional<std::uint64_t> longest;

    // A shift of 4 with 4 bits gives 0xF0. The number of bits must stay below 64, or the shift of
    // the one is undefined.
    std::uint64_t mask() const { return ((std::uint64_t{1} << bits) - 1) << shift; }
};

// Joins the bytes from the most significant down: 01 02 reads as 0x0102 in big-endian order and as
// 0x0201 otherwise. Nothing is checked here, so the field must lie within the bytes.
std::uint64_t wholeOf(const std::string& bytes, const Field& field) {
    std::uint64_t whole = 0;
    for (std::size_t i = 0; i < field.width; ++i) {
        whole = whole << 8 | static_cast<unsigned char>(bytes[field.at + (field.bigEndian ? i : field.width - 1 - i)]);
    }
    return whole;
}

std::uint64_t valueOf(const std::string& bytes, const Field& field) {
    return (wholeOf(bytes, field) & field.mask()) >> field.shift;
}

void store(std::string& bytes, const Field& field, std::uint64_t value) {
    // Bits of the same bytes outside the mask stay as they were, which keeps an MP3 frame's sample
    // rate when its bit rate changes. Bits of the value that do not fit are dropped.
    const std::uint64_t whole = (wholeOf(bytes, field) & ~field.mask()) | ((value << field.shift) & field.mask());
    for (std::size_t i = 0; i < field.width; ++i) {
        bytes[field.at + (field.bigEndian ? field.width - 1 - i : i)] = static_cast<char>(whole >> (8 * i));
    }
}

/// What is left after `used` bytes from `at`, or 0.
std::uint64_t roomAfter(const std::string& bytes, std::size_t at, std::size_t used) {
    // The sizes are unsigned, so without the comparison a shortage would wrap round to a huge
    // number.
    return at + used <= bytes.size() ? bytes.size() - at - used : 0;
}

std::vector<Field> pngFields(const std::string& png) {
    constexpr std::size_t kSignature = 8;
    constexpr std::size_t kFraming = 12;  // length, type and checksum
    std::vector<Field> fields;
    for (std::size_t at = kSignature; at + kFraming <= png.size();) {
        const Field length{.name = fmt::format("the length of its {} chunk", png.substr(at + 4, 4)),
                           .at = at,
                           .longest = roomAfter(png, at, kFraming)};
        fields.push_back(length);
        // The stored length covers the data alone. A first chunk at 8 with 13 bytes of data is
        // followed by the next at 8 + 12 + 13 = 33. Even a length of 0 moves on by 12, so the loop
        // ends.
        at += kFraming + valueOf(png, length);
    }
    return fields;
}

std::vector<Field> jpegFields(const std::string& jpeg) {
    constexpr unsigned kStartOfScan = 0xDA;
    std::vector<Field> fields;
    // The walk starts behind the two-byte start marker and needs four bytes, for a marker and its
    // length.
    for (std::size_t at = 2; at + 4 <= jpeg.size() && jpeg[at] == '\xFF';) {
        const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
        // Fill bytes, and the markers that stand alone.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2;
            continue;
        }
        const Field length{.name = fmt::format("the length of its FF{:02X} segment", marker),
                           .at = at + 2,
                           .width = 2,
                           .bits = 16,
                           .longest = roomAfter(jpeg, at, 2)};
        fields.push_back(length);
        // Compressed picture data follows the scan's header with no length of its own, so the walk
        // cannot step over it.
        if (marker == kStartOfScan) break;
        // A JPEG length counts its own two bytes but not the marker: 67 leads 69 bytes on.
        at += 2 + valueOf(jpeg, length);
    }
    return fields;
}

std::vector<Field> wavFields(const std::string& wav) {
    std::vector<Field> fields{
        {.name = "the size in its RIFF header", .at = 4, .bigEndian = false, .longest = roomAfter(wav, 0, 8)}};
    // The first 12 bytes are "RIFF", the size and "WAVE"; chunks follow.
    for (std::size_t at = 12; at + 8 <= wav.size();) {
        const Field size{.name = fmt::format("the size of its '{}' chunk", wav.substr(at, 4)),
                         .at = at + 4,
                         .bigEndian = false,
                         .longest = roomAfter(wav, at, 8)};
        fields.push_back(size);
        const std::uint64_t length = valueOf(wav, size);
        // Chunks are padded to an even length that the stored size leaves out: a size of 5 takes 8
        // + 5 + 1 = 14 bytes.
        at += 8 + length + length % 2;
    }
    return fields;
}

/// The frames of MPEG audio layer III, and the counts in the header that an encoder puts in the first.
std::vector<Field> mp3Fields(const std::string& mp3) {
    constexpr std::array<std::array<unsigned, 15>, 2> kBitRates{{
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},  // MPEG-1
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},      // MPEG-2 and 2.5
    }};
    constexpr std::array<unsigned, 3> kSampleRates{44100, 48000, 32000};
    constexpr unsigned kMpeg1 = 3;
    constexpr unsigned kMpeg2 = 2;
    constexpr unsigned kLayer3 = 1;

    std::vector<Field> fields;
    std::size_t at = 0;
    if (mp3.starts_with("ID3") && mp3.size() >= 10) {
        at = 10;
        // The tag's size has seven bits in each of four bytes. Ending in 02 01 it is 2 * 128 + 1 =
        // 257, so with the 10 bytes of the tag's header the frames start at 267.
        for (std::size_t i = 6; i < 10; ++i) at += static_cast<std::size_t>(mp3[i] & 0x7F) << (7 * (9 - i));
    }
    for (int frame = 0; at + 4 <= mp3.size(); ++frame) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(mp3[at + i]); };
        // A frame starts with eleven set bits; whatever lacks them, such as a tag at the end,
        // stops the walk.
        if (byte(0) != 0xFF || (byte(1) & 0xE0) != 0xE0) break;
        const unsigned version = (byte(1) >> 3) & 3;
        const unsigned layer = (byte(1) >> 1) & 3;
        const unsigned rateIndex = byte(2) >> 4;
        const unsigned sampleIndex = (byte(2) >> 2) & 3;
        // These values are reserved, or give no bit rate to work out a length from. Stopping here
        // also keeps both table look-ups below in range.
        if (version == 1 || layer != kLayer3 || rateIndex == 0 || rateIndex == 15 || sampleIndex == 3) break;

        const std::size_t bitRate = 1000 * kBitRates[version == kMpeg1 ? 0 : 1][rateIndex];
        const std::size_t sampleRate = kSampleRates[sampleIndex] >> (version == kMpeg1 ? 0 : version == kMpeg2 ? 1 : 2);
        // MPEG-1 at 128 kbit/s and 44100 Hz gives 144 * 128000 / 44100 = 417 whole bytes, or 418
        // with the padding bit set.
        const std::size_t length = (version == kMpeg1 ? 144 : 72) * bitRate / sampleRate + ((byte(2) >> 1) & 1);
        fields.push_back({.name = fmt::format("the bit rate of its frame {}", frame),
                          .at = at + 2,
                          .width = 1,
                          .shift = 4,
                          .bits = 4});
        if (frame == 0) {
            for (const char* tag : {"Xing", "Info"}) {
                std::size_t place = mp3.find(tag, at);
                // The tag, the flags and two counts take 16 bytes. They must fit within this first
                // frame, since the search itself runs on to the end of the file.
                if (place == std::string::npos || place + 16 > std::min(at + length, mp3.size())) continue;
                const std::uint64_t flags = valueOf(mp3, {.at = place + 4});
                place += 8;
                if (flags & 1) {
                    fields.push_back({.name = "the frame count in its header", .at = place});
                    // Each count is present only if its flag is set, so the byte count moves up
                    // when there is no frame count.
                    place += 4;
                }
                if (flags & 2) {
                    fields.push_back({.name = "the byte count in its header", .at = place, .longest = mp3.size()});
                }
            }
        }
        at += length;
    }
    return fields;
}

std::vector<Field> fieldsOf(const std::string& bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return pngFields(bytes);
    if (bytes.starts_with("\xFF\xD8")) return jpegFields(bytes);
    if (bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE") return wavFields(bytes);
    return mp3Fields(bytes);
}

DamagedCopy cutShort(std::string bytes, Dice& dice) {
    const std::size_t whole = bytes.size();
    // The remainder is below the old size, so at least one byte goes, and perhaps all. The bytes
    // must not be empty, as that would divide by zero.
    bytes.resize(dice() % whole);
    // Worded before the return moves the bytes away, since it reads their size.
    std::string how = fmt::format("cut short to {} of {} bytes", bytes.size(), whole);
    return {std::move(bytes), std::move(how)};
}

DamagedCopy withBitsFlipped(std::string bytes, Dice& dice) {
    std::vector<std::size_t> places(1 + dice() % 4);
    for (std::size_t& place : places) {
        place = dice() % bytes.size();
        // The remainder is taken before the shift, which makes this one bit of the eight.
        bytes[place] = static_cast<char>(bytes[place] ^ (1 << dice() % 8));
    }
    std::ranges::sort(places);
    std::string how = fmt::format("bits flipped in bytes {}", fmt::join(places, ", "));
    return {std::move(bytes), std::move(how)};
}

DamagedCopy withLengthChanged(std::string bytes, Dice& dice) {
    const std::vector<Field> fields = fieldsOf(bytes);
    if (fields.empty()) return cutShort(std::move(bytes), dice);
    const Field& field = fields[dice() % fields.size()];
    const std::uint64_t before = valueOf(bytes, field);
    const std::uint64_t most = field.mask() >> field.shift;
    std::uint64_t after = 0;
    switch (dice() % 3) {
        case 0:
            // As a download cut short leaves it.
            if (field.longest) {
                // At least one more than fits. With room for 100 in a file of 150 bytes it gives
                // 101 to 251, before the mask.
                after = *field.longest + 1 + dice() % (bytes.size() + 1);
                break;
            }
            [[fallthrough]];
        case 1: {
            const std::uint64_t step = 1 + dice() % 8;
            // Going below zero wraps round, and the mask then turns it into a value near the
            // field's greatest.
            after = dice() % 2 == 0 ? before + step : before - step;
            break;
        }
        default:
            after = dice();
    }
    after &= most;
    // A draw may hit the old value, so the next one is taken instead; for a four-bit field, 15
    // goes on to 0.
    if (after == before) after = (before + 1) & most;
    store(bytes, field, after);
    std::string how = fmt::format("{} changed from {} to {}", field.name, before, after);
    return {std::move(bytes), std::move(how)};
}

}  // namespace

DamagedCopy damagedCopy(const std::string& bytes, Harm harm, std::uint64_t seed) {
    if (bytes.empty()) return {bytes, "empty already"};
    // The standard fixes this generator's sequence, and the draws use plain remainders, not the
    // library's distributions, whose results may differ between implementations.
    Dice dice(seed);
    switch (harm) {
        case Harm::CutShort:
            return cutShort(bytes, dice);
        case Harm::BitsFlipped:
            return withBitsFlipped(bytes, dice);
        case Harm::LengthChanged:
            break;
    }
    return withLengthChanged(bytes, dice);
}

std::uint64_t seedOf(const std::string& name) {
    // FNV-1a, which is the same everywhere.
    std::uint64_t hash = 0xcbf29ce484222325;
    // Without the cast, a letter beyond ASCII would be negative where char is signed and change
    // the hash there. The product wraps at 64 bits.
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    return hash;
}

}  // namespace testing_support
