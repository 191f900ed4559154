/*
 * Writes sounds into the scratch folder, whole or damaged at chosen bytes, and plays or measures
 * them through engine::audio. The outcome is read from the reported length, from the mixer's own
 * channels and music, and from the log. The Audio fixture turns the output on and lays down a
 * long.wav of 30 seconds before each test. Damaged sounds reuse one file name within a test, so a
 * loop clears the log or stops the sounds between passes to keep them apart.
 */
#include <SDL_mixer.h>

#include <cstdint>
#include <limits>
#include <utility>

#include "engine/audio/AudioStage.h"

using namespace engine;
using namespace testing;
using namespace testing_support;

namespace {

TEST_F(Audio, TellsTheLengthOfAClip) {
    EXPECT_NEAR(audio::duration("long.wav"), 30, 0.01);
    EXPECT_NEAR(audio::duration("gamePublic/audio/ready_go.mp3"), 1.4, 0.1);
    EXPECT_EQ(audio::duration("missing.mp3"), 0);
}

TEST_F(Audio, MusicEndsOnTimeAndAPauseDoesNotCount) {
    scratch.write("short.wav", wav(1));
    audio::playMusic("short.wav");
    // Half of the one second is played before the pause. If the 5 seconds of pause counted, the
    // music would be over at once after resuming, not 0.5 seconds later.
    child.wait(0.5);
    audio::pauseMusic();
    EXPECT_FALSE(audio::isMusicPlaying());
    child.wait(5);
    audio::resumeMusic();
    EXPECT_NEAR(child.waitUntil([] { return !audio::isMusicPlaying(); }), 0.5, 0.05);
}

TEST_F(Audio, APauseAcrossAnyTwoClockSettingsDoesNotCount) {
    constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kGreatest = std::numeric_limits<std::int64_t>::max();
    scratch.write("short.wav", wav(1));
    // The distance between the least and the greatest setting does not fit into 64 signed bits, so
    // a plain subtraction of the two would overflow.
    const std::pair<std::int64_t, std::int64_t> clocks[] = {{kLeast, kGreatest}, {kGreatest, kLeast}, {0, kGreatest}};
    for (const auto& [paused, resumed] : clocks) {
        SCOPED_TRACE(paused);
        setWallClock(paused);
        audio::playMusic("short.wav");
        audio::pauseMusic();
        setWallClock(resumed);
        audio::resumeMusic();
        EXPECT_TRUE(audio::isMusicPlaying());
        // The clock now jumps to the other end. From kGreatest it goes back and the music stays
        // on; from kLeast it goes forward, far past the clip's one second, and the music is over.
        setWallClock(resumed == kGreatest ? kLeast : kGreatest);
        EXPECT_EQ(audio::isMusicPlaying(), resumed == kGreatest) << "a clock set back keeps the music on";
        audio::stopMusic();
    }
}

TEST_F(Audio, EffectsOverlapAndThePlayerWorksAgainAfterItsEnd) {
    // The second run starts after audio::end, so it shows that the player opens again by itself.
    for (int run = 0; run < 2; ++run) {
        audio::playEffect("long.wav");
        audio::playEffect("long.wav");
        audio::playMusic("long.wav");
        EXPECT_EQ(Mix_Playing(kEveryChannel), 2);
        EXPECT_TRUE(Mix_PlayingMusic());

        // A missing file still replaces the music that was playing, and resuming must not bring
        // the old piece back.
        audio::playMusic("missing.mp3");
        audio::resumeMusic();
        EXPECT_FALSE(Mix_PlayingMusic());
        audio::end();
    }
}

TEST_F(Audio, AnEffectWrittenAgainIsReadAfresh) {
    audio::playEffect("long.wav");
    // alen is the size of the decoded samples in bytes. Going from 30 seconds to 15 must halve it,
    // where a kept copy of the first sound would leave it as it was.
    const auto firstLength = Mix_GetChunk(0)->alen;
    scratch.write("long.wav", wav(15));
    audio::playEffect("long.wav");
    EXPECT_NEAR(Mix_GetChunk(0)->alen, firstLength / 2.0, 1000);
}

TEST_F(Audio, ADamagedSoundIsSilentAndNamedInTheLog) {
    const std::string whole = wav(1);
    const auto zeroed = [&](std::size_t at, std::size_t count) {
        return std::string(whole).replace(at, count, count, '\0');
    };
    // In this header the channels stand in the 2 bytes from 22 and the rate in the 4 bytes from
    // 24.
    const std::string withoutChannels = zeroed(22, 2);
    const std::string withoutRate = zeroed(24, 4);
    std::string pattern;
    // These bytes run through their 256 values twelve times, so the samples are not silence. Six
    // channels of 24 bits need 18 bytes a block, while the format below claims 2.
    for (int i = 0; i < 3072; ++i) pattern += static_cast<char>(i);
    // SDL's reader played memory that was never written for each channel that the blocks have no room for.
    const std::string blocksTooSmall = riff(format(6, 24, 2) + riffChunk("data", pattern));
    // The mixer lost what it had read of the trailing tag when the one before it lied.
    // Other kinds' readers trust their headers: an AIFF of no channels divided by zero, and a VOC block of 16 MB was
    // reserved for 100 bytes.
    const std::string rate("\x40\x0B\xFA\0\0\0\0\0\0\0", 10);  // 8000 Hz, as an 80-bit number.
    // COMM holds no channels, 400 frames, 16 bits and the rate: 2 + 4 + 2 + 10 = 18 bytes. The 808
    // bytes of SSND are 8 of offset and block size, and 800 of samples.
    const std::string aiffBody = "AIFFCOMM" + bigEndian(18, 4) + bigEndian(0, 2) + bigEndian(400, 4) +
                                 bigEndian(16, 2) + rate + "SSND" + bigEndian(808, 4) + std::string(808, '\0');
    const std::string aiff = "FORM" + bigEndian(aiffBody.size(), 4) + aiffBody;
    // The lengths 26 and 6 are given because the literals hold zero bytes, at which a plain C
    // string would end.
    const std::string voc = std::string("Creative Voice File\x1A\x1A\0\x0A\x01\x29\x11", 26) +
                            std::string("\x01\xFF\xFF\xFF\x9C\0", 6) + std::string(100, '\x80');
    // The APE footer of 32 bytes claims almost 4 GB, far more than the file holds, and is followed
    // by a version 1 tag of 128 bytes.
    const std::string lyingTags = files::read("res/selectAndSpeak/wordShow.mp3").value() + "APETAGEX" +
                                  littleEndian(2000, 4) + littleEndian(0xF0000000, 4) + std::string(16, '\0') + "TAG" +
                                  std::string(125, 'x');
    // A cut sound counts as damaged even if samples remain: the first 900 bytes hold 856 of them,
    // but the header claims 16000.
    for (const std::string& bytes :
         {std::string(), std::string("no sound at all"), whole.substr(0, 30), whole.substr(0, 900), withoutChannels,
          withoutRate, std::string("ID3\3\0\0\0\0\0\0\xFF\xFB", 12), std::string("\xFF\xFB\x50\xC4"), blocksTooSmall,
          lyingTags, aiff, voc, std::string("ID3\3\0\0\0\0\0\0", 10) + blocksTooSmall}) {
        SCOPED_TRACE(PrintToString(bytes.substr(0, 44)));
        // The passes share one file name, so a line left from the pass before would satisfy the
        // check below.
        logLines.clear();
        scratch.write("damaged.mp3", bytes);
        audio::playMusic("damaged.mp3");
        audio::playEffect("damaged.mp3");
        EXPECT_EQ(audio::duration("damaged.mp3"), 0);
        EXPECT_EQ(Mix_Playing(kEveryChannel), 0);
        EXPECT_THAT(logLines, Contains(HasSubstr("damaged.mp3")));
    }
}

TEST_F(Audio, AnEffectThatDecodesToNothingIsNamedInTheLog) {
    const std::string mp3 = files::read("res/selectAndSpeak/wordShow.mp3").value();
    // The first sound has a good header but a single byte of data, half of one 16-bit sample.
    for (const std::string& bytes :
         {riff(format(1, 16, 2) + riffChunk("data", "\1")), mp3.substr(0, 600) + std::string(1100, '\0')}) {
        logLines.clear();
        scratch.write("empty.mp3", bytes);
        audio::playEffect("empty.mp3");
        EXPECT_EQ(Mix_Playing(kEveryChannel), 0);
        EXPECT_THAT(logLines, Contains(HasSubstr("empty.mp3")));
    }
}

TEST_F(Audio, ASoundDamagedOutsideItsSamplesPlaysWholeAndCheaply) {
    // The seconds are the length that must still be reported despite the damage. In the last case
    // the tag really holds 11 bytes, a frame header of 10 and one more, while the frame's size
    // reads 0x9B1E0000.
    struct Case {
        std::string what;
        std::string bytes;
        double seconds;
    };
    const std::string mp3 = files::read("res/selectAndSpeak/wordShow.mp3").value();
    // Each of these crashed the mixer, read past the chunk, reserved gigabytes or gave a length of days.
    const std::vector<Case> cases = {
        {"loop points claim more loops than they hold",
         wav(1, riffChunk("smpl", std::string(28, '\0') + littleEndian(0x7FFFFFFF, 4) + littleEndian(0, 4))), 1},
        {"a list too short to name its kind", wav(1, {}, riffChunk("LIST", "INF")), 1},
        {"a list after the samples claims 4 GB", wav(1, {}, "LIST" + littleEndian(0xF0000000, 4) + "INFO"), 1},
        {"more samples claimed after the samples", wav(1, {}, "data" + littleEndian(0xF0000000, 4)), 1},
        {"a leading tag's frame claims 2.6 GB",
         std::string("ID3\3\0\0\0\0\0\x0B", 10) + "TIT2" + std::string("\x9B\x1E\0\0\0\0\3", 7) + mp3, 0.1},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.what);
        scratch.write("damaged", damaged.bytes);
        // One second of samples is about 16 kB, which allows some 7 MB of heap, so reserving what
        // a false length claims would fail here.
        expectCheap(Heap::costOf([] { audio::playEffect("damaged"); }), damaged.bytes.size());
        expectCheap(Heap::costOf([] { audio::playMusic("damaged"); }), damaged.bytes.size());
        EXPECT_EQ(Mix_Playing(kEveryChannel), 1);
        EXPECT_TRUE(Mix_PlayingMusic());
        float seconds = 0;
        expectCheap(Heap::costOf([&] { seconds = audio::duration("damaged"); }), damaged.bytes.size());
        EXPECT_NEAR(seconds, damaged.seconds, 0.01);
        // Without this the next pass would find two effects playing instead of one.
        audio::stopAll();
    }
}

TEST_F(Audio, NoLengthIsLongerThanItsBytesCouldPlayAtTheLowestBitRate) {
    std::string lyingFrameCount = files::read("res/selectAndSpeak/wordShow.mp3").value();
    // The frame count follows the 4 letters of the mark and 4 bytes of flags, hence the 8.
    lyingFrameCount.replace(lyingFrameCount.find("Info") + 8, 4, "\x7F\xFF\xFF\xFF");
    const std::string cutShort = files::read("gamePublic/audio/ready_go.mp3").value().substr(0, 1000);
    for (const std::string& bytes : {lyingFrameCount, cutShort}) {
        scratch.write("damaged.mp3", bytes);
        const float seconds = audio::duration("damaged.mp3");
        EXPECT_GT(seconds, 0);
        // 8 kbit/s are 1000 bytes a second, so the sound cut to 1000 bytes may last one second at
        // most.
        EXPECT_LE(seconds, static_cast<float>(bytes.size()) / 1000);
    }
}

TEST_F(Audio, NoSingleDamagedByteOfAWavHeaderCrashes) {
    // The samples begin at byte 44. A changed byte may leave the sound playable, so nothing is
    // asked about playing, only that the length is not negative.
    for (std::size_t at = 0; at < 44; ++at) {
        for (const char byte : {'\0', '\1', '\xFF'}) {
            scratch.write("damaged", wav(0.05).replace(at, 1, 1, byte));
            audio::playMusic("damaged");
            audio::playEffect("damaged");
            EXPECT_GE(audio::duration("damaged"), 0);
        }
    }
}

}  // namespace
