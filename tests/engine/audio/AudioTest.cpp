#include <SDL_mixer.h>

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
    child.wait(0.5);
    audio::pauseMusic();
    EXPECT_FALSE(audio::isMusicPlaying());
    child.wait(5);
    audio::resumeMusic();
    EXPECT_NEAR(child.waitUntil([] { return !audio::isMusicPlaying(); }), 0.5, 0.05);
}

TEST_F(Audio, EffectsOverlapAndThePlayerWorksAgainAfterItsEnd) {
    for (int run = 0; run < 2; ++run) {
        audio::playEffect("long.wav");
        audio::playEffect("long.wav");
        audio::playMusic("long.wav");
        EXPECT_EQ(Mix_Playing(kEveryChannel), 2);
        EXPECT_TRUE(Mix_PlayingMusic());

        audio::playMusic("missing.mp3");
        audio::resumeMusic();
        EXPECT_FALSE(Mix_PlayingMusic());
        audio::end();
    }
}

TEST_F(Audio, AnEffectWrittenAgainIsReadAfresh) {
    audio::playEffect("long.wav");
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
    const std::string withoutChannels = zeroed(22, 2);
    const std::string withoutRate = zeroed(24, 4);
    for (const std::string& bytes :
         {std::string(), std::string("no sound at all"), whole.substr(0, 30), whole.substr(0, 900), withoutChannels,
          withoutRate, std::string("ID3\3\0\0\0\0\0\0\xFF\xFB", 12), std::string("\xFF\xFB\x50\xC4")}) {
        SCOPED_TRACE(PrintToString(bytes.substr(0, 44)));
        logLines.clear();
        scratch.write("damaged.mp3", bytes);
        audio::playMusic("damaged.mp3");
        audio::playEffect("damaged.mp3");
        EXPECT_EQ(audio::duration("damaged.mp3"), 0);
        EXPECT_EQ(Mix_Playing(kEveryChannel), 0);
        EXPECT_THAT(logLines, Contains(HasSubstr("damaged.mp3")));
    }
}

TEST_F(Audio, NoSingleDamagedByteOfAWavHeaderCrashes) {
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
