/*
 * Plays the game in which a child taps or drags the word that matches a picture, then says it and
 * gets a verdict. An item runs through fixed stages: the words appear, the right one lands, the
 * microphone starts a recording in the host, the host's answer brings a face and a voice, and the
 * next item follows. The fixture's startRecording covers the stages up to the recording for
 * whichever item is current, so calling it again plays the next one.
 */
#include "interface/QJInterface.h"
#include "reading/GameStage.h"
#include "reading/selectAndSpeak.h"

namespace {

using namespace testing_support;
using namespace zorbi;
using testing::ElementsAre;

class DragAndSpeak : public GameStage {
public:
    void openItems(const std::string& json = R"(["cat.png", "a dog.png"])") {
        // The same two pictures are written whatever the JSON names, which lets a test name one
        // that does not exist.
        open(gameId::kDragAndSpeak, json, {"cat.png", "a dog.png"});
    }

    /// Seconds until both words can be touched.
    double waitForTheWords() {
        const double seconds = child.waitUntil([this] { return child.waitFor("rightWord").opacity() == 255; });
        // One more frame passes before the words are touched; it is not part of the returned time.
        child.frame();
        return seconds;
    }

    /// The word beside the box that is the same as the caption, or the other one.
    Node& word(bool matching) {
        // The match may be on either side. With the caption "cat" and "a dog" on the left,
        // leftMatches is false, so word(true) is the right one and word(false) the left.
        const bool leftMatches = textOf("leftWord") == textOf("caption");
        return child.waitFor(leftMatches == matching ? "leftWord" : "rightWord");
    }
    std::string textOf(const std::string& label) { return dynamic_cast<Label&>(child.waitFor(label)).text(); }
    Vec2 box() { return middleOf(child.waitFor("box")); }
    bool hasLanded() { return child.waitFor("caption").opacity() == 255; }

    void startRecording() {
        waitForTheWords();
        child.tap(word(true));
        child.tapUntil("microphone", [this] { return host.isRecording(); });
    }
};

TEST_F(DragAndSpeak, PlaysEveryItemOnceAndFillsTheBar) {
    openItems();
    EXPECT_EQ(host.count("sendMSG_SBC_initEngine"), 1);
    EXPECT_EQ(host.count("sendMSG_isOpenMicrophone"), 1);
    EXPECT_NEAR(timeUntilPlayed("/cat.mp3"), 2.3, kSlack);
    EXPECT_NEAR(waitForTheWords(), 1.3 + 0.27, kSlack);
    startRecording();
    EXPECT_EQ(host.last("setRecordMaxTime").argument<float>(), 6);
    // This waits for the second item's words, by which time the first item has filled half of the
    // bar.
    startRecording();
    EXPECT_NEAR(child.waitFor("progress").width(), 1276.0 / 2, 0.1);
    waitForHost();
    EXPECT_NEAR(child.waitFor("progress").width(), 1276, 0.1);
    EXPECT_THAT(outcomes(), ElementsAre(kFinished));

    // The text is the picture's name without its extension, sent twice for each item, in item
    // order.
    std::vector<std::pair<std::string, int>> references;
    for (const auto& call : host.callsOf("sendMSG_InitRecordText")) {
        references.emplace_back(call.argument(), call.argument<int>(1));
    }
    using testing::Pair;
    EXPECT_THAT(references, ElementsAre(Pair("cat", 1), Pair("cat", 1), Pair("a dog", 0), Pair("a dog", 1)));

    close();
    EXPECT_EQ(host.count("sendMSG_SBC_destroyEngine"), 1);
    EXPECT_EQ(selectAndSpeak::_shareSelectAndSpeak(), nullptr);
}

TEST_F(DragAndSpeak, OnlyTheRightWordTappedOrDroppedInTheBoxLands) {
    enum class Way { Nudge, ToBox, Elsewhere };
    const struct {
        bool matching;
        Way way;
        std::vector<std::string> heard;
    } cases[] = {
        {true, Way::Nudge, {"dragRight.wav"}},
        {true, Way::ToBox, {"cat.mp3", "dragRight.wav"}},
        {true, Way::Elsewhere, {"cat.mp3", "dragWrong.mp3"}},
        {false, Way::Nudge, {"a dog.mp3"}},
        {false, Way::ToBox, {"a dog.mp3", "dragWrong.mp3"}},
    };
    for (const auto& [matching, way, heard] : cases) {
        openItems();
        waitForTheWords();
        sounds.clear();
        Node& dragged = word(matching);
        const Vec2 home = dragged.position();
        // A move of 140 still counts as a tap, which lands the right word without reaching the
        // box; a move of 400 is a drag that misses.
        child.drag({home, way == Way::ToBox ? box() : home + Vec2{0, way == Way::Nudge ? 140.0F : 400.0F}});
        child.wait(0.5);

        std::vector<std::string> names = effects();
        // A name without a slash stays whole, since npos + 1 is 0.
        for (std::string& name : names) name.erase(0, name.rfind('/') + 1);
        EXPECT_EQ(names, heard);
        EXPECT_EQ(hasLanded(), heard.back() == "dragRight.wav");
        EXPECT_EQ(dragged.position(), home);
    }
}

TEST_F(DragAndSpeak, ASecondFingerIsRefusedAndACancelledDragLeavesNoTrace) {
    openItems();
    waitForTheWords();
    const Vec2 home = word(false).position();
    child.press(home);
    child.moveTo(box());
    // The second finger touches the right word, so if it were accepted the word would land and the
    // test would notice.
    child.press(word(true).position(), 1);
    child.lift(word(true).position(), 1);
    child.cancel(box());
    child.wait(0.5);
    EXPECT_FALSE(hasLanded());
    EXPECT_EQ(word(false).position(), home);

    child.tap(word(true));
    child.wait(0.5);
    EXPECT_TRUE(hasLanded());
}

TEST_F(DragAndSpeak, EveryScoreGetsItsVerdictAndMovesOn) {
    // The bounds are 90 and 60, each tried together with the score just below it. A 95 without a
    // voice is treated like a 59, and even the lowest verdict leads on to the next item.
    const struct {
        Take take;
        std::string face;
        std::string voice;
    } cases[] = {{{.score = 90}, "faceGreen.png", "/veryGood.mp3"},
                 {{.score = 89}, "faceYellow.png", "/good.mp3"},
                 {{.score = 60}, "faceYellow.png", "/good.mp3"},
                 {{.score = 59}, "", "/exercise.mp3"},
                 {{.score = 95, .hasVoice = false}, "", "/exercise.mp3"}};
    for (const auto& [take, face, voice] : cases) {
        SCOPED_TRACE(take.score);
        openItems();
        host.takes = {take};
        startRecording();
        timeUntilPlayed(voice);
        EXPECT_EQ(child.waitFor(face.empty() ? "face" : face).opacity(), face.empty() ? 0 : 255);
        EXPECT_FALSE(session.recordingBusy);
        EXPECT_NEAR(timeUntilPlayed("SG_kaFeiZou.mp3"), 1.1 + 0.7, kSlack);
        waitForTheWords();
        EXPECT_EQ(textOf("caption"), "a dog");
    }
}

TEST_F(DragAndSpeak, ARecordingEndsByATapAfterASecondAndRefusesBackUntilItIsJudged) {
    openItems();
    startRecording();
    // Half a second is too early for a tap to end the recording; the tap after 1.9 s does. Its
    // immediate repeat must not stop the host a second time.
    child.wait(0.5);
    child.tap("microphone");
    child.back();
    child.tap("back");
    EXPECT_TRUE(host.isRecording());

    child.wait(1.4);
    EXPECT_NEAR(dynamic_cast<ProgressTimer&>(child.waitFor("ring")).percentage(), 10, 0.5);
    child.tap("microphone");
    child.tap("microphone");
    EXPECT_EQ(host.count("sendMSG_SBC_stopRecord"), 1);
    child.wait(0.5);
    child.back();
    EXPECT_FALSE(host.isBack());

    timeUntilPlayed("faceIn.mp3");
    child.back();
    EXPECT_THAT(outcomes(), ElementsAre(kLeft));
    EXPECT_EQ(host.recordingsStarted(), 1);
}

TEST_F(DragAndSpeak, AFingerHeldOnTheMicrophoneEndsTheRecordingWhenItLifts) {
    openItems();
    waitForTheWords();
    child.tap(word(true));
    // tapUntil would lift the finger, so the test waits for the microphone to show and presses it
    // itself, holding on past the first second.
    child.waitUntil([this] { return child.waitFor("microphone > yellowMicUp.png").opacity() == 255; });
    const Vec2 microphone = middleOf(child.waitFor("microphone"));
    child.press(microphone);
    child.wait(1.2);
    ASSERT_TRUE(host.isRecording());
    child.lift(microphone);
    EXPECT_EQ(host.count("sendMSG_SBC_stopRecord"), 1);
}

TEST_F(DragAndSpeak, AnAnswerThatIsRepeatedOrUnaskedSkipsNoItem) {
    openItems();
    // No recording has been made yet, so this answer must bring no verdict.
    Director::get().dispatch(QJInterface::noVoiceOvertimeCallBack);
    startRecording();
    timeUntilPlayed("faceIn.mp3");
    Director::get().dispatch(QJInterface::playRecordVoiceCallBack);
    child.wait(1);
    // This answer and the repeated one above arrive after the verdict; if either counted, a second
    // verdict would be heard or the second item passed over.
    Director::get().dispatch(QJInterface::noVoiceOvertimeCallBack);
    child.wait(20);
    EXPECT_EQ(timesPlayed("/veryGood.mp3"), 1);
    EXPECT_EQ(timesPlayed("/exercise.mp3"), 0);
    EXPECT_EQ(textOf("caption"), "a dog");
    EXPECT_FALSE(host.isBack());
}

TEST_F(DragAndSpeak, AHostThatNeverAnswersDoesNotLockTheChildIn) {
    openItems();
    host.playbackDelay = FakeHost::kNever;
    startRecording();
    // The game stops waiting for the host somewhere between 17.5 and 18.5 s after the recording
    // starts; until then back is refused.
    child.wait(17.5);
    child.back();
    EXPECT_FALSE(host.isBack());
    child.wait(1);
    child.back();
    EXPECT_THAT(outcomes(), ElementsAre(kLeft));
}

TEST_F(DragAndSpeak, AMissingLaterPictureIsAnError) {
    // The first picture exists, so the error comes only when the second item is due.
    openItems(R"(["cat.png", "gone.png"])");
    startRecording();
    waitForHost();
    EXPECT_EQ(errorBox(), folderOf(gameId::kDragAndSpeak) + "gone.png not found");
    EXPECT_THAT(outcomes(), ElementsAre(kLeft));
}

}  // namespace
