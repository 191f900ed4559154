/*
 * Damages four real sounds at random, 750 times each, and checks that the result plays or is named
 * in the log, within limits of time, heap and reported length. Small generators make false sizes
 * and tags, tables of Damage functions work them into a copy of the file, and damaged picks one or
 * two of these functions. The mixer's callbacks count ended clips under a mutex. That count must
 * be cleared before each play and read after it, since a short clip may be over before the test
 * looks.
 */
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>

#include "engine/audio/AudioStage.h"

using namespace engine;
using namespace testing;
using namespace testing_support;

namespace {

using Random = std::mt19937;

/// What a damaged length or field may hold: edges of each width, small numbers, or anything.
std::uint32_t oddNumber(Random& random) {
    // Evenly drawn 32-bit numbers would hardly ever be small: one below 100000 comes up about once
    // in 43000 draws. So edges and small numbers get a third of the draws each.
    constexpr std::array<std::uint32_t, 14> kEdges = {
        0, 1, 2, 3, 4, 16, 255, 256, 65535, 65536, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};
    switch (random() % 3) {
        case 0:
            return kEdges[random() % kEdges.size()];
        case 1:
            return random() % 100000;
        default:
            return random();
    }
}

std::string noise(Random& random, std::size_t count) {
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

void overwrite(std::string& bytes, std::size_t at, const std::string& with) {
    // Never lengthens the bytes: what would pass the end is dropped, as earlier damage may have
    // cut the file. Writing 4 bytes at 28 into 30 bytes changes the last 2, and a place beyond the
    // end changes nothing, where replace alone would throw.
    if (at < bytes.size()) bytes.replace(at, std::min(with.size(), bytes.size() - at), with, 0, bytes.size() - at);
}

std::string syncSafe(std::uint32_t size) {
    std::string bytes;
    // Seven bits go into each byte, highest first, and the top bit stays clear: 300 becomes 0, 0,
    // 2, 44. Bits above the 28th are lost.
    for (int shift = 21; shift >= 0; shift -= 7) bytes += static_cast<char>(size >> shift & 0x7F);
    return bytes;
}

/// An ID3 tag of one frame, whose sizes may lie.
std::string id3Tag(Random& random) {
    // Four letters, a size in either notation, two bytes of flags and up to 39 bytes of noise make
    // a frame of 49 bytes at most.
    const std::string frame = std::string(random() % 2 ? "TIT2" : "APIC") +
                              (random() % 2 ? syncSafe(oddNumber(random)) : bigEndian(oddNumber(random), 4)) +
                              std::string(2, '\0') + noise(random, random() % 40);
    // A true size is below 128 and reads the same in both notations, so choosing the notation
    // matters only for a false one.
    const std::uint32_t size = random() % 2 ? static_cast<std::uint32_t>(frame.size()) : oddNumber(random);
    return "ID3" + std::string(1, static_cast<char>(2 + random() % 3)) + '\0' +
           static_cast<char>(random() % 2 ? 0 : random()) + (random() % 4 ? syncSafe(size) : bigEndian(size, 4)) +
           frame;
}

/// Where the MPEG frames begin.
std::vector<std::size_t> frameHeaders(const std::string& mp3) {
    std::vector<std::size_t> found;
    // A header starts with eleven set bits, which other data can also hold by chance. Stopping 4
    // bytes before the end lets callers change the three bytes after a found place without a check
    // of their own.
    for (std::size_t at = 0; at + 4 <= mp3.size(); ++at) {
        if (mp3[at] == '\xFF' && (mp3[at + 1] & 0xE0) == 0xE0) found.push_back(at);
    }
    return found;
}

using Damage = void (*)(std::string&, Random&);

/// What a download or an editor may do to any file.
constexpr std::array<Damage, 8> kAnyDamage = {
    [](std::string& bytes, Random& random) { bytes.resize(random() % (bytes.size() + 1)); },
    [](std::string& bytes, Random& random) { bytes.resize(std::min<std::size_t>(bytes.size(), random() % 80)); },
    [](std::string& bytes, Random& random) {
        // An earlier damage may have emptied the file, and the remainder by a size of 0 is
        // undefined, hence the check before each flip.
        for (int flips = 1 + random() % 8; flips > 0 && !bytes.empty(); --flips)
            bytes[random() % bytes.size()] ^= static_cast<char>(1 << random() % 8);
    },
    [](std::string& bytes, Random& random) {
        // The same flips, kept to the first 64 bytes, where a header is hit far more often than by
        // flips across the whole file.
        for (int flips = 1 + random() % 4; flips > 0 && !bytes.empty(); --flips)
            bytes[random() % std::min<std::size_t>(bytes.size(), 64)] ^= static_cast<char>(1 << random() % 8);
    },
    [](std::string& bytes, Random& random) { bytes.append(random() % (2 * bytes.size() + 1), '\0'); },
    [](std::string& bytes, Random& random) { bytes += noise(random, random() % (bytes.size() + 1)); },
    [](std::string& bytes, Random& random) {
        // Adding 1 lets the end be picked too and keeps the divisor above zero for an empty file.
        // The count never reaches past the end, so the passage is either doubled in place or cut
        // out.
        const std::size_t at = random() % (bytes.size() + 1);
        const std::size_t count = random() % (bytes.size() - at + 1);
        random() % 2 ? bytes.insert(at, bytes.substr(at, count)) : bytes.erase(at, count);
    },
    [](std::string& bytes, Random&) { bytes.clear(); },
};

constexpr std::array<Damage, 3> kWavDamage = {
    // The lengths of the file, of the format and of the samples; the kind of samples, channels, rate, bytes a second,
    // block size and bits.
    [](std::string& bytes, Random& random) {
        // Each pair is a place and a width. A field of 2 bytes takes only the low half of the
        // number, so 65536 is written as 0.
        constexpr std::array<std::pair<std::size_t, int>, 9> kFields = {
            {{4, 4}, {16, 4}, {20, 2}, {22, 2}, {24, 4}, {28, 4}, {32, 2}, {34, 2}, {40, 4}}};
        for (int fields = 1 + random() % 3; fields > 0; --fields) {
            const auto [at, width] = kFields[random() % kFields.size()];
            overwrite(bytes, at, littleEndian(oddNumber(random), width));
        }
    },
    // Another kind of samples, or other bits or channels.
    [](std::string& bytes, Random& random) {
        constexpr std::array<std::uint32_t, 9> kKinds = {0, 1, 2, 3, 6, 7, 0x11, 0x55, 0xFFFE};
        constexpr std::array<std::uint32_t, 9> kBits = {0, 1, 4, 8, 12, 16, 24, 32, 64};
        // The kind is drawn each time, bits and channels in half of the cases. Block size and
        // bytes a second stay, so the fields can contradict one another.
        overwrite(bytes, 20, littleEndian(kKinds[random() % kKinds.size()], 2));
        if (random() % 2) overwrite(bytes, 34, littleEndian(kBits[random() % kBits.size()], 2));
        if (random() % 2) overwrite(bytes, 22, littleEndian(random() % 10, 2));
    },
    // A chunk that may lie about its length, before or after the samples: loop points, tags, more samples.
    [](std::string& bytes, Random& random) {
        constexpr std::array<const char*, 8> kChunks = {"LIST", "smpl", "id3 ", "fact", "cue ", "JUNK", "data", "fmt "};
        constexpr std::array<const char*, 4> kInfo = {"INAM", "IART", "ICMT", "ISFT"};
        std::string body = noise(random, random() % 64);
        if (random() % 3 == 0)
            body.insert(0, "INFO" + std::string(kInfo[random() % 4]) + littleEndian(oddNumber(random), 4));
        if (random() % 3 == 0) body.insert(0, id3Tag(random));
        // A true length is given about half the time. The file's own length is not adjusted, and
        // an odd body gets no padding byte, which shifts the chunks after it.
        const std::string chunk =
            kChunks[random() % kChunks.size()] + littleEndian(random() % 2 ? oddNumber(random) : body.size(), 4) + body;
        // Byte 36 is where the samples' chunk begins after a format of 16 bytes. The minimum keeps
        // insert from throwing on a file cut shorter.
        bytes.insert(random() % 2 ? std::min<std::size_t>(36, bytes.size()) : bytes.size(), chunk);
    },
};

constexpr std::array<Damage, 4> kMp3Damage = {
    // One frame header: version, layer, bit rate, sample rate, padding, channels.
    [](std::string& bytes, Random& random) {
        // The places are those of the sync byte, so adding 1 to 3 reaches the rest of the header
        // and leaves that byte alone.
        const std::vector<std::size_t> headers = frameHeaders(bytes);
        if (!headers.empty())
            bytes[headers[random() % headers.size()] + 1 + random() % 3] ^= static_cast<char>(random());
    },
    // Every frame header alike.
    [](std::string& bytes, Random& random) {
        // One bit flips at the same spot in each header, so the frames still agree with one
        // another. The places are collected before the first flip and do not shift with it.
        const std::size_t byte = 1 + random() % 3;
        const auto flip = static_cast<char>(1 << random() % 8);
        for (const std::size_t at : frameHeaders(bytes)) bytes[at + byte] ^= flip;
    },
    [](std::string& bytes, Random& random) { bytes.insert(0, id3Tag(random)); },
    // A trailing tag: version 1, APE or lyrics, whose size may lie.
    [](std::string& bytes, Random& random) {
        switch (random() % 3) {
            case 0:
                bytes += "TAG" + noise(random, 125);
                break;
            case 1:
                bytes += "APETAGEX" + littleEndian(random() % 2 ? 2000 : 1000, 4) + littleEndian(oddNumber(random), 4) +
                         littleEndian(oddNumber(random), 4) + noise(random, 4) + std::string(8, '\0');
                break;
            default:
                // The size stands as six digits before the closing mark: 20 bytes of lyrics give
                // 000020. The remainder keeps a false size from growing a seventh digit.
                const std::string lyrics = "LYRICSBEGIN" + noise(random, random() % 30);
                bytes +=
                    lyrics + fmt::format("{:06}", (random() % 2 ? lyrics.size() : random()) % 1000000) + "LYRICS200";
        }
    },
};

std::string damaged(std::string bytes, bool wav, Random& random) {
    for (int times = random() % 4 ? 1 : 2; times > 0; --times) {
        const std::size_t own = wav ? kWavDamage.size() : kMp3Damage.size();
        // One number picks from both tables, the file's own kind first. For a WAV 0 to 2 are its
        // own damages and 3 to 10 the general ones, so 5 means kAnyDamage[2].
        const std::size_t pick = random() % (own + kAnyDamage.size());
        if (pick >= own) {
            kAnyDamage[pick - own](bytes, random);
        } else {
            (wav ? kWavDamage[pick] : kMp3Damage[pick])(bytes, random);
        }
    }
    return bytes;
}

// Guards clipsEnded, which the mixer's callbacks raise from the audio thread while the test reads
// it.
std::mutex endings;
std::condition_variable clipEnded;
int clipsEnded = 0;

void countEnd() {
    const std::scoped_lock lock(endings);
    ++clipsEnded;
    clipEnded.notify_all();
}

/// The pack's real sounds, damaged. They play on a driver that writes nowhere as fast as it can, so that every damaged
/// piece of music is decoded to its end.
class DamagedSound : public Audio, public WithParamInterface<const char*> {
public:
    static constexpr int kDamages = 750;

    DamagedSound() {
        // The base constructor has run by now, so these settings replace its choice of driver.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        Mix_HookMusicFinished(countEnd);
        Mix_ChannelFinished([](int /*channel*/) { countEnd(); });
    }
    ~DamagedSound() override {
        // The player ends first, then the hooks are removed so that no later test reports to this
        // count.
        audio::end();
        Mix_HookMusicFinished(nullptr);
        Mix_ChannelFinished(nullptr);
    }

    static void forgetTheEnds() {
        const std::scoped_lock lock(endings);
        clipsEnded = 0;
    }

    /// Whether a clip was heard, however short it was.
    static bool played(bool playing) {
        // On this fast driver a clip can end before the mixer is asked, so an end counts as heard.
        // The caller asks the mixer before this lock is taken; asking under it could block against
        // a callback that waits for the same lock.
        const std::scoped_lock lock(endings);
        return playing || clipsEnded > 0;
    }

    /// Whether the music was heard, to its end.
    static bool playedToTheEnd() {
        // Music that never started has no end to wait for. If the end came first, the condition is
        // already true and the wait returns at once.
        if (!played(Mix_PlayingMusic())) return false;
        std::unique_lock lock(endings);
        EXPECT_TRUE(clipEnded.wait_for(lock, std::chrono::seconds(5), [] { return clipsEnded > 0; }))
            << "the music does not end";
        return true;
    }
};

TEST_P(DamagedSound, EndsSoonInLittleMemoryAndPlaysOrIsNamedInTheLog) {
    const std::string original = GetParam();
    const std::string whole = files::read(original).value();
    const bool wav = original.ends_with(".wav");
    const std::string name = wav ? "damaged.wav" : "damaged.mp3";
    // Seeding with the file's name gives each sound its own row of damages, which comes back in
    // the next run.
    std::seed_seq seed(original.begin(), original.end());
    Random random(seed);
    for (int damage = 0; damage < kDamages; ++damage) {
        const std::string bytes = damaged(whole, wav, random);
        SCOPED_TRACE(fmt::format("damage {}: {}", damage, PrintToString(bytes.substr(0, 48))));
        scratch.write(name, bytes);
        logLines.clear();

        forgetTheEnds();
        bool effectPlayed = false;
        expectCheap(Heap::costOf([&] {
                        audio::playEffect(name);
                        effectPlayed = played(Mix_Playing(kEveryChannel) > 0);
                    }),
                    bytes.size());
        audio::stopEffects();

        // Stopping the effects can itself report ends, so the count is cleared after it; otherwise
        // silent music would pass as heard.
        forgetTheEnds();
        bool musicPlayed = false;
        // Waiting inside the measured work counts the heap that decoding takes on the audio
        // thread, while the wait itself costs this thread hardly any processor time.
        expectCheap(Heap::costOf([&] {
                        audio::playMusic(name);
                        musicPlayed = playedToTheEnd();
                    }),
                    bytes.size());

        float seconds = 0;
        expectCheap(Heap::costOf([&] { seconds = audio::duration(name); }), bytes.size());
        // A page waits that long.
        EXPECT_LE(seconds, static_cast<float>(bytes.size()) / 1000);
        if (!effectPlayed || !musicPlayed) {
            EXPECT_THAT(logLines, Contains(HasSubstr(name)));
        }
    }
}

// The file's ending chooses the table of damages, so both kinds are covered, with 3000 damaged
// files in all.
INSTANTIATE_TEST_SUITE_P(Pack, DamagedSound,
                         Values("res/selectAndSpeak/wordShow.mp3", "gamePublic/audio/ready_go.mp3",
                                "res/turnOverTheCard/clickcard.wav", "res/turnOverTheCard/seal.wav"));

}  // namespace
