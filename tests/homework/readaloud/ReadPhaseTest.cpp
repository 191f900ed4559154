/*
 * Tests the reading phase of the read-aloud kinds: the pass marks, replays of the model, practice
 * after the star, host answers out of turn and the early stop on a narrow screen. The EveryReading
 * tests run once per row of the Kind table, whose fields hold the points where the kinds differ;
 * the plain ReadAloudRun tests at the end use sentences alone. A test queues the host's scores or
 * takes, opens its items, gets to the microphone and makes its tries. It then checks the log of
 * host calls, the sounds or the final record.
 */
#include <algorithm>

#include "ReadAloudRun.h"
#include "interface/QJInterface.h"

namespace {

using namespace testing_support;
using namespace zorbi;
using testing::AllOf;

// One row of the table. The item field points to a builder in ReadAloudRun, so one test body can
// open whichever kind the row names.
struct Kind {
    const char* name;
    ValueMap (*item)(ValueMap);
    // When true, sendMSG_isOpenMicrophone is expected ahead of sendMSG_InitRecordText in an item.
    bool checksMicrophone;
    // Tells which channel the replayed model must use: its sound event has to be PlayMusic exactly
    // when this is true.
    bool modelIsMusic;
    /// From a failed try's verdict until the model plays again.
    double replayDelay;
    bool allowsPractice = true;
};

class EveryReading : public ReadAloudRun, public testing::WithParamInterface<Kind> {
protected:
    static ValueMap item(const std::string& id = "q") { return GetParam().item({{"topic_id", id}}); }
    void openReading() {
        open({item()});
        reachMicrophone();
    }
};

// The lambda at the end names the tests after their row, so a failure reads ChooseWord and not an
// index. gtest requires these names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(, EveryReading,
                         testing::Values(Kind{"Sentence", ReadAloudRun::readSentence, true, true, 0},
                                         Kind{"ChooseWord", ReadAloudRun::chooseWord, true, false, 0.7},
                                         Kind{"ChoosePicture", ReadAloudRun::choosePicture, true, false, 0.7, false},
                                         Kind{"PhonicsWord", ReadAloudRun::phonicsWord, false, false, 0},
                                         Kind{"PhonicsSentence", ReadAloudRun::phonicsSentence, false, true, 0}),
                         [](const auto& kind) { return kind.param.name; });

TEST_P(EveryReading, PassesAtEachOfTheThreeMarksInItemsThatFollowEachOther) {
    // The host answers false, and the tries below are expected to go ahead all the same.
    host.answers["sendMSG_isOpenMicrophone"] = false;
    // The marks fall from try to try: 65 passes at the first, 55 at the second and 45 at the
    // third, while 64 and 54 miss by one. The items thus end with 0, 1 and 2 wrong tries.
    const std::vector<std::vector<int>> scores{{65}, {64, 55}, {64, 54, 45}};
    open({item("q1"), item("q2"), item("q3")});

    std::vector<std::string> expected;
    for (const std::vector<int>& tries : scores) {
        if (GetParam().checksMicrophone) expected.emplace_back("sendMSG_isOpenMicrophone");
        expected.emplace_back("sendMSG_InitRecordText");
        host.willScore(tries);
        reachMicrophone();
        for (std::size_t i = 0; i < tries.size(); ++i) {
            // Checked before the try, so that it must be the passing one that turns next yellow.
            EXPECT_FALSE(isNextYellow());
            read();
            // The score is fetched once to judge it and once to show it.
            expected.insert(expected.end(), {"sendMSG_SBC_startRecord", "setRecordMaxTime", "sendMSG_SBC_audioAnalysis",
                                             "sendMSG_SBC_audioAnalysis"});
        }
        EXPECT_TRUE(isNextYellow());
        // Comparing addresses picks out the last round, which has no item after it to go to;
        // finishRun ends that one.
        if (&tries == &scores.back()) break;
        pressNext();
    }

    std::vector<std::string> methods = host.methods();
    // Drops what was logged before the first reading began. The sendMSG_getMediaDuring calls go
    // too, so the comparison does not depend on when lengths are asked for.
    methods.erase(methods.begin(), std::ranges::find(methods, expected.front()));
    std::erase(methods, "sendMSG_getMediaDuring");
    EXPECT_EQ(methods, expected);
    EXPECT_EQ(host.last("sendMSG_InitRecordText").argument(0), "my cat");
    EXPECT_EQ(host.last("sendMSG_InitRecordText").argument<int>(1), 0);
    EXPECT_EQ(host.last("setRecordMaxTime").argument<float>(), 2 * kModelLength);
    EXPECT_THAT(finishRun(), AllOf(Stars(3), Records("q1", "q2", "q3"), WrongCounts("0", "1", "2")));
    EXPECT_EQ(starsPossible(), 3);
}

TEST_P(EveryReading, LowScoresAndSilenceReplayTheModelAndTheThirdGoesOnWithoutAStar) {
    // 64 misses the first mark by one and 44 the third. The silent take between them uses up the
    // second try, which makes the wrong count 3.
    host.takes = {{.score = 64}, kNoVoice, {.score = 44}};
    openReading();
    startTry();
    // Stops at the first fetch of the score, so the times measured from here leave out the
    // recording.
    child.waitUntil([this] { return host.count("sendMSG_SBC_audioAnalysis") > 0; });
    const double verdict = child.now();
    child.waitUntil([this] { return !session.recordingBusy; });
    // The child may act again after the delay and the whole clip: 0.7 + 3 = 3.7 seconds for
    // ChooseWord, 3 for Sentence.
    EXPECT_NEAR(child.now() - verdict, GetParam().replayDelay + kModelLength, kFewFrames);
    EXPECT_THAT(sounds.back().name, testing::EndsWith(kModel));
    EXPECT_NEAR(sounds.back().time - verdict, GetParam().replayDelay, kFewFrames);
    EXPECT_EQ(sounds.back().kind == audio::Event::Kind::PlayMusic, GetParam().modelIsMusic);

    read();
    read();
    // A silent try is not scored, and nothing is asked of the host once the third try has failed.
    std::vector<std::string> methods = host.methods();
    methods.erase(methods.begin(), std::ranges::find(methods, "sendMSG_InitRecordText"));
    std::erase(methods, "sendMSG_getMediaDuring");
    EXPECT_EQ(methods,
              (std::vector<std::string>{"sendMSG_InitRecordText", "sendMSG_SBC_startRecord", "setRecordMaxTime",
                                        "sendMSG_SBC_audioAnalysis", "sendMSG_SBC_audioAnalysis",
                                        "sendMSG_SBC_startRecord", "setRecordMaxTime", "sendMSG_SBC_startRecord",
                                        "setRecordMaxTime", "sendMSG_SBC_audioAnalysis", "sendMSG_SBC_audioAnalysis"}));
    // A fourth tap must not record: the result screen comes instead and the count of recordings
    // stays at three.
    child.tap("microphone");
    child.waitFor(resultScreen, 1);
    EXPECT_EQ(host.recordingsStarted(), 3);
    EXPECT_THAT(finishRun(), AllOf(Stars(0), WrongCounts("3")));
}

TEST_P(EveryReading, AfterTheStarThePictureAndTheMicrophoneAnswerWhereTheKindAllowsPractice) {
    host.willScore({90, 90});
    openReading();
    startTry();
    child.waitFor("nextYellow.png");
    // Next turns yellow while recordingBusy is still set, and about 2.5 seconds pass before it
    // clears. A tap in that time must not start a second recording.
    child.tap("microphone");
    EXPECT_NEAR(child.waitUntil([this] { return !session.recordingBusy; }), 2.5, kFewFrames);
    EXPECT_EQ(host.recordingsStarted(), 1);

    EXPECT_EQ(tapPlays("cat_scene.png", kModel), GetParam().allowsPractice);
    // Where practice is allowed, this recording is still running when the run is finished, and the
    // star and the count of 0 must survive that.
    child.tap("microphone");
    child.wait(0.2);
    EXPECT_EQ(host.isRecording(), GetParam().allowsPractice);
    EXPECT_THAT(finishRun(), AllOf(Stars(1), WrongCounts("0")));
}

TEST_P(EveryReading, AnswersThatComeEarlyOrTwiceChangeNothing) {
    // Sends all three callbacks in a row, although a finished recording, the end of its playback
    // and a silence are different outcomes for the host to report.
    const auto answerEverything = [] {
        QJInterface::recordFinishedCallBack("late.mp3");
        QJInterface::playRecordVoiceCallBack();
        QJInterface::noVoiceOvertimeCallBack();
    };
    // 10 misses the first mark and 55 meets the second, so one star and one wrong try are all that
    // may be on record, however many stray answers come.
    host.willScore({10, 55});
    open({item("q1"), item("q2")});
    answerEverything();
    reachMicrophone();
    answerEverything();
    read();
    answerEverything();
    read();
    answerEverything();
    pressNext();
    answerEverything();
    // Ten idle seconds on the second item give anything a stray answer set off the time to show.
    // Records("q1") then proves that q2 left no record.
    child.wait(10);
    EXPECT_THAT(finishRun(), AllOf(Stars(1), Records("q1"), WrongCounts("1")));
}

TEST_P(EveryReading, OnANarrowScreenATapOnTheMicrophoneEndsTheRecordingAfterASecond) {
    openDisplay(kTallPhone);
    openReading();
    startTry();
    // The taps on the microphone, on next and on the picture all fall within the first second and
    // must do nothing. tapPlays takes four frames, and the 0.2 seconds after it carry the
    // recording past that second.
    child.wait(0.8);
    child.tap("microphone");
    child.tap("next");
    EXPECT_TRUE(host.isRecording());
    EXPECT_FALSE(tapPlays("cat_scene.png", kModel));

    child.wait(0.2);
    const Node& microphone = child.waitFor("microphone");
    EXPECT_FLOAT_EQ(microphone.scale(), 0.8F);
    // The point is in the microphone's own coordinates, half its width across and 5 along y.
    // toWorld carries it through the 0.8 scale, so this tries the edge and not the middle.
    child.tap(microphone.toWorld({microphone.width() / 2, 5}));
    EXPECT_FALSE(host.isRecording());
    child.waitFor("nextYellow.png");
    EXPECT_EQ(host.recordingsStarted(), 1);
}

TEST_F(ReadAloudRun, TheMicrophoneRemindsOpensItsMouthAndTheMisreadWordTurnsRed) {
    // Misread words are counted from 0: word 1 of "my cat" is "cat", so letter 3 turns red while
    // letter 0 keeps its gray.
    host.takes = {{.score = 30, .misread = {1}}};
    open({readSentence()});
    reachMicrophone();
    EXPECT_NEAR(timeUntilShown("circleLight.png"), 3, kFewFrames);

    startTry();
    child.wait(3.8);
    EXPECT_FALSE(child.sees("circleLight.png"));
    EXPECT_TRUE(child.sees("microphone_mouth3.png"));
    const auto& ring = dynamic_cast<ProgressTimer&>(child.waitFor("ring"));
    EXPECT_NEAR(ring.percentage(), 10, 0.2);

    // The ring reference is kept across the end of the try, so the check below is on the same node
    // falling back to 0.
    child.waitFor("microphone_mouth1.png");
    EXPECT_EQ(ring.percentage(), 0);
    const auto& text = dynamic_cast<Label&>(child.waitFor("record"));
    EXPECT_EQ(text.letterColor(0), (Color{96, 96, 96}));
    EXPECT_EQ(text.letterColor(3), kRed);
    const Vec2 home = text.position();
    // Catches the first frame in which the text has moved, then gives it 0.8 seconds to be back
    // exactly where it was.
    child.waitUntil([&] { return text.position() != home; });
    child.wait(0.8);
    EXPECT_EQ(text.position(), home);
}

TEST_F(ReadAloudRun, PracticeAfterTheStarEndsOnlyThroughSilenceAndKeepsTheFirstRecord) {
    // The third try meets its mark of 45 after two wrong ones, which is the record to keep. The
    // five takes after it are practice: 90 and the zeros alter nothing, and once the silent takes
    // are used up the result screen comes without a tap on next.
    host.takes = {{.score = 0}, {.score = 0}, {.score = 45}, {.score = 90},
                  {.score = 0}, {.score = 0}, kNoVoice,      kNoVoice};
    open({readSentence()});
    while (!host.takes.empty()) read();
    child.waitFor(resultScreen, 1);
    EXPECT_THAT(finishRun(), AllOf(Stars(1), WrongCounts("2")));
}

TEST_F(ReadAloudRun, ASentencesClipsPlayBackToBackAndAddUpToItsModel) {
    host.clipLengths["dog.mp3"] = 2;
    open({readSentence({{"audio", ValueList{"dog.mp3", kModel}}})});
    timeUntilPlayed("dog.mp3");
    // A tap on the picture during the opening must not restart the clips.
    EXPECT_FALSE(tapPlays("picture", "dog.mp3"));
    // tapPlays has already used four frames of the first clip's two seconds, hence the
    // subtraction.
    EXPECT_NEAR(timeUntilPlayed(kModel), 2 - kFewFrames, kFewFrames);
    EXPECT_NEAR(timeUntilShown("microphone"), 3, kFewFrames);

    child.tap("picture");
    EXPECT_EQ(timesPlayed("dog.mp3"), 2) << "in the tap itself";
    read();
    EXPECT_EQ(timesPlayed(kModel), 1) << "the microphone cuts the replay short";
    // The clips add up to 2 + 3 = 5 seconds, and the limit is twice that.
    EXPECT_EQ(host.last("setRecordMaxTime").argument<float>(), 10);
}

TEST_F(ReadAloudRun, AHiddenWordWithoutItsOpeningModelIsOfferedAtOnceWithEightSeconds) {
    host.willScore({0});
    open({readSentence({{"isplaybeginaudio", false}, {"showword", false}, {"text", "cat"}})});
    EXPECT_LT(timeUntilShown("microphone"), 0.2);
    EXPECT_FALSE(child.sees("cat"));
    EXPECT_EQ(timesPlayed(kModel), 0);
    read();
    EXPECT_EQ(timesPlayed(kModel), 1);
    // This item passes 1 here, where "my cat" in the test of the three marks passes 0.
    EXPECT_EQ(host.last("sendMSG_InitRecordText").argument<int>(1), 1);
    // Doubling the three-second model would give 6; this item gets 8 instead.
    EXPECT_EQ(host.last("setRecordMaxTime").argument<float>(), 8);
}

}  // namespace
