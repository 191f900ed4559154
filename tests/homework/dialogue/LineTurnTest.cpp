// What all six styles have in common.

#include <fmt/format.h>

#include "DialogueRun.h"
#include "interface/QJInterface.h"

namespace testing_support {
namespace {

using testing::AllOf;
using testing::ElementsAreArray;

struct Kind {
    std::string style;
    int recordId;
    // What the host is given to score for the line "Cat.Dog.", which the styles shorten
    // differently or not at all.
    std::string scoredWord;
    /// From the start of a line until the microphone.
    double leadIn;
    /// The host is given a line before it is asked for the length of its model.
    bool scorerFirst = false;
};

class LineTurn : public DialogueRun, public testing::WithParamInterface<Kind> {
protected:
    static ValueMap dialogue(const std::vector<ValueMap>& parts, const std::string& id = "q") {
        return item(GetParam().style, parts, id);
    }
    // Repeat moves on and slides with timings of its own.
    static bool isRepeat() { return GetParam().style == "Repeat"; }

    /// The calls on the recorder and the scorer, but for the question for a clip's length.
    std::vector<std::string> speechCalls() const {
        std::vector<std::string> texts;
        for (const FakeHost::Call& call : host.calls) {
            // Both classes go into one list, so that the order of calls between them is checked
            // too.
            if (!call.classPath.ends_with("/RecordManager") && !call.classPath.ends_with("/RecordManagerCS")) continue;
            if (call.method == "sendMSG_InitRecordText") {
                texts.push_back(fmt::format("text({}, {})", call.argument(), call.argument<int>(1)));
            } else if (call.method == "setRecordMaxTime") {
                texts.push_back(fmt::format("limit({:.1f})", call.argument<float>()));
            } else if (call.method != "sendMSG_getMediaDuring") {
                // Questions for a clip's length are left out because their place depends on the
                // style, which would call for two expected lists; scorerFirst covers that order.
                texts.push_back(call.method);
            }
        }
        return texts;
    }
    /// What the host hears of one try. A scored one is asked for its score twice, the second time for the score board.
    static void addTry(std::vector<std::string>& calls, const std::string& limit, bool scored = true) {
        // A try without a voice is recorded but not scored, hence the flag.
        calls.insert(calls.end(), {"sendMSG_SBC_startRecord", limit});
        if (scored) calls.insert(calls.end(), {"sendMSG_SBC_audioAnalysis", "sendMSG_SBC_audioAnalysis"});
    }
};

INSTANTIATE_TEST_SUITE_P(Styles, LineTurn,
                         testing::Values(Kind{"PicDuologue", 11, "Cat", 0.9}, Kind{"PicSpeak", 13, "Cat", 0.9, true},
                                         Kind{"PicWordDuologue", 10, "cat", 0.9},
                                         Kind{"PicWordSpeak", 12, "Cat.Dog.", 0.9, true},
                                         Kind{"DuologueAndRead", 8, "Cat", 1.9}, Kind{"Repeat", 1, "Cat", 1.1, true}),
                         [](const auto& test) { return test.param.style; });

TEST_P(LineTurn, TheMarkDropsWithEachFailureAndStartsAfreshOnEachLine) {
    // The recording limit is twice the length of the model: 1.5 seconds give 3.0, and the usual
    // one second gives 2.0.
    host.clipLengths["dog.mp3"] = 1.5F;
    open({dialogue(
        {part({line(1, "Cat.Dog."), line(1, "Oh, Hi.", {{"headaudio", "dog.mp3"}}), line(1, "I am Amy.")})})});
    EXPECT_EQ(QJInterface::getRecordID(), GetParam().recordId);

    // The microphone is asked about once for an item, not for each of its lines.
    std::vector<std::string> expected{"sendMSG_isOpenMicrophone"};
    // Speaks one line with the given scores and notes the calls that this must cause, so that the
    // whole list can be compared at the end.
    const auto say = [&](const std::string& text, const std::string& limit, const std::vector<int>& scores) {
        expected.push_back(text);
        for (std::size_t tries = 0; tries < scores.size(); ++tries) {
            speak({.score = scores[tries]});
            addTry(expected, limit);
            // Only the last try passes, and the score board agrees with the lowered mark.
            const bool passes = tries + 1 == scores.size();
            const auto& board = dynamic_cast<Label&>(child.waitFor("score"));
            EXPECT_EQ(board.style().color, (passes ? Color{118, 208, 2} : Color{255, 120, 0}));
        }
    };
    // The scores pin the marks from both sides: 64 fails a first try where 65 passes, 54 fails a
    // second where 55 passes, and 45 passes a third. The second argument is 1 for a text without a
    // space and 0 for one with a space.
    say("text(" + GetParam().scoredWord + ", 1)", "limit(2.0)", {64, 54, 45});
    say("text(Oh, Hi., 0)", "limit(3.0)", {64, 55});
    EXPECT_FALSE(isNextYellow());
    say("text(I am Amy., 0)", "limit(2.0)", {65});

    // Read before the run is finished, so the upload that other tests expect at the end is not in
    // the list yet.
    EXPECT_THAT(speechCalls(), ElementsAreArray(expected));
    EXPECT_TRUE(isNextYellow());
    EXPECT_THAT(finishRun(), AllOf(Stars(3), Records("q"), WrongCounts("2,1,0")));
    EXPECT_EQ(starsPossible(), 3);
}

TEST_P(LineTurn, TheHostIsToldAndAskedAboutALineInTheStylesOwnOrder) {
    open({dialogue({part({line(1, "one")})})});
    child.waitFor("microphone");
    // Looks at the newest call at the moment the microphone appears, when the host has been both
    // told and asked.
    EXPECT_EQ(host.calls.back().method, GetParam().scorerFirst ? "sendMSG_getMediaDuring" : "sendMSG_InitRecordText");
}

TEST_P(LineTurn, ThreeFailuresGiveUpTheLineAndOnTheLastOneTheRunGoesOnByItself) {
    open({dialogue({part({line(1, "one"), line(1, "two")})})});
    EXPECT_NEAR(timeUntilShown("microphone"), 0.1 + GetParam().leadIn, kSlack);
    speak({.score = 64});
    EXPECT_FALSE(child.sees("microphone"));
    // After a failure the model is played again, and the microphone comes back once it has ended.
    EXPECT_NEAR(timeUntilPlayed("one.mp3"), 2, kSlack);
    EXPECT_NEAR(timeUntilShown("microphone"), 1.1, kSlack);
    speak({.score = 54});
    // Just below the third mark of 45, so this gives up the line.
    speak({.score = 44});
    EXPECT_NEAR(timeUntilShown("microphone"), 3.1 + GetParam().leadIn, 2 * kSlack);

    failThrice();
    // Nobody taps Next here; the result screen must come by itself.
    EXPECT_NEAR(timeUntilShown(resultScreen), isRepeat() ? 3.1 : 3.3, kSlack);
    EXPECT_THAT(finishRun(), AllOf(Stars(0), WrongCounts("3,3")));

    std::vector<std::string> expected{"sendMSG_isOpenMicrophone"};
    for (const char* text : {"text(one, 1)", "text(two, 1)"}) {
        expected.emplace_back(text);
        for (int tries = 0; tries < 3; ++tries) addTry(expected, "limit(2.0)");
    }
    expected.emplace_back("uploadMivraData");
    EXPECT_THAT(speechCalls(), ElementsAreArray(expected));
}

TEST_P(LineTurn, NoVoiceIsAFailedTryAndTheMicrophoneIsDeafUntilItIsOfferedAgain) {
    open({dialogue({part({line(1, "one")})})});
    speak(kNoVoice);
    EXPECT_EQ(child.sees("microphone"), GetParam().style != "PicDuologue");
    EXPECT_EQ(host.count("sendMSG_SBC_audioAnalysis"), 0);

    const double failedAt = child.now();
    // A score of 55 passes only as a second try, so this also shows that the silent one lowered
    // the mark.
    speak({.score = 55});
    // The microphone takes no tap for about 3.2 seconds after the failure, even though five of the
    // six styles still show it.
    EXPECT_NEAR(host.last("sendMSG_SBC_startRecord").time - failedAt, 3.2, 2 * kSlack);
    EXPECT_THAT(finishRun(), AllOf(Stars(1), WrongCounts("1")));

    std::vector<std::string> expected{"sendMSG_isOpenMicrophone", "text(one, 1)"};
    addTry(expected, "limit(2.0)", false);
    addTry(expected, "limit(2.0)");
    expected.emplace_back("uploadMivraData");
    EXPECT_THAT(speechCalls(), ElementsAreArray(expected));
}

TEST_P(LineTurn, AnswersThatComeEarlyLateOrTwiceChangeNothing) {
    // Sends all three answers of the host every quarter of a second, whether or not the page is
    // waiting for one.
    const auto strayAnswersFor = [&](double seconds) {
        for (const double end = child.now() + seconds; child.now() < end; child.wait(0.25)) {
            QJInterface::recordFinishedCallBack("stray.mp3");
            QJInterface::playRecordVoiceCallBack();
            QJInterface::noVoiceOvertimeCallBack();
        }
    };
    open({dialogue({part({line(1, "one")}), part({line(1, "two")})})});
    // The stray answers come before the first try, after a pass, after a failure and after the
    // last line. One of them taken as real would show in the stars or the wrong counts.
    strayAnswersFor(3);
    speak();
    strayAnswersFor(6);
    speak({.score = 10});
    strayAnswersFor(4);
    speak();
    strayAnswersFor(4);
    EXPECT_THAT(finishRun(), AllOf(Stars(2), WrongCounts("0,1")));
}

TEST_P(LineTurn, TheSecondItemOfAStyleGetsItsOwnAnswersEvenAfterASkip) {
    // The type is an initializer list, which turns into a vector at each call, so the three items
    // share the same parts.
    const auto parts = {part({line(1, "one")})};
    open({dialogue(parts, "a"), dialogue(parts, "skipped"), dialogue(parts, "b")});
    speak();
    pressNext();
    child.waitFor("microphone");
    // Skips the second item once its microphone is up. It has then asked about the microphone and
    // sent its text, so these two calls appear twice in a row below, but it leaves no record.
    pressNext();
    speak(kNoVoice);
    speak();
    EXPECT_THAT(finishRun(), AllOf(Stars(2), Records("a", "b"), WrongCounts("0", "1")));

    std::vector<std::string> expected{"sendMSG_isOpenMicrophone", "text(one, 1)"};
    addTry(expected, "limit(2.0)");
    expected.insert(expected.end(),
                    {"sendMSG_isOpenMicrophone", "text(one, 1)", "sendMSG_isOpenMicrophone", "text(one, 1)"});
    addTry(expected, "limit(2.0)", false);
    addTry(expected, "limit(2.0)");
    expected.emplace_back("uploadMivraData");
    EXPECT_THAT(speechCalls(), ElementsAreArray(expected));
}

TEST_P(LineTurn, PartsSlideInOnAlternatePagesAfterAPassAndAfterGivingUp) {
    open({dialogue({part({line(1, "one")}), part({line(1, "two")}, {{"contentimage", "home.png"}}),
                    part({line(1, "three"), line(1, "four")})})});
    speak();
    const double slide = isRepeat() ? 1.3 : 0.9;
    // For PicDuologue 1.7 + 0.9 + 0.9 = 3.5 seconds, for Repeat 1.7 + 1.3 + 1.1 = 4.1.
    EXPECT_NEAR(timeUntilShown("Layer2 > microphone"), 1.7 + slide + GetParam().leadIn, 2 * kSlack);
    EXPECT_TRUE(child.sees("home.png"));
    EXPECT_FALSE(child.sees("park.png"));
    // The layer that slid out must be empty, since the third part is built on it again.
    EXPECT_THAT(page().child("Layer1")->children(), testing::IsEmpty());

    failThrice();
    // The middle of the screen's width: the layer has to come to rest exactly there after its
    // second use.
    EXPECT_NEAR(middleOf(child.waitFor("Layer1 > microphone")).x, 540, 0.01);
    speak();
    speak();
    EXPECT_THAT(finishRun(), AllOf(Stars(3), WrongCounts("0,3,0,0")));
    EXPECT_EQ(starsPossible(), 4);
}

TEST_P(LineTurn, OnANarrowScreenATapEndsTheRecordingWhileNextIsHeld) {
    openDisplay(kTallPhone);
    // A long model allows a recording of ten seconds, so it is the tap that ends it and not the
    // limit.
    host.everyClipLength = 5;
    open({dialogue({part({line(1, "one")})})});
    startTry();
    // Too soon after the start to end the recording; the same tap 1.1 seconds later does.
    child.tap("microphone");
    child.tap("next");
    child.wait(1.1);
    EXPECT_TRUE(host.isRecording());
    EXPECT_FALSE(child.sees(resultScreen));

    child.tap("microphone");
    EXPECT_FALSE(host.isRecording());
    child.waitUntil([&] { return isNextYellow(); });
    // The tap that ends the recording must not begin another.
    EXPECT_EQ(host.recordingsStarted(), 1);
}

TEST_P(LineTurn, TheHaloPointsAtAWaitingMicrophoneAndTheRingRunsByTheKindOfText) {
    open({dialogue({part({line(1, "one"), line(1, "two words")})})});
    // The ring takes 18 seconds for a single word and 38 for several. After 1.5 seconds it stands
    // at about 8.3 or 3.9 percent.
    for (const float ringTime : {18.0F, 38.0F}) {
        const Vec2 microphone = middleOf(child.waitFor("microphone"));
        child.wait(0.1);
        EXPECT_NEAR(timeUntilShown("halo"), 2.9, kSlack);
        expectAt("halo", microphone + Vec2{0, 10});
        startTry();
        child.wait(1.5);
        EXPECT_FALSE(child.sees("halo"));
        EXPECT_NEAR(dynamic_cast<ProgressTimer&>(child.waitFor("ring")).percentage(), 150 / ringTime, 0.2);
        // Waits until this line's microphone is gone, or the next round would find it instead of
        // the new one.
        child.waitUntil([&] { return !child.sees("microphone"); });
    }
}

// The parameter is an index because the helpers that build the parts are protected and cannot be
// called where the suite is instantiated.
class BadDialogue : public DialogueRun, public testing::WithParamInterface<int> {
protected:
};

TEST_P(BadDialogue, ALaterPartIsRefusedBeforeTheItemStarts) {
    const ValueMap good = part({line(1, "one")});
    // With two pictures PicDuologue accepts tags up to 3, as tag 1 is the child, whereas
    // DuologueAndRead accepts only 1 and 2. The last case has seven heads, too many for Repeat.
    const std::vector<std::pair<std::string, ValueMap>> cases = {
        {"PicDuologue", part({line(4, "past the pictures")})},
        {"PicWordDuologue", without(good, "headimage")},
        {"DuologueAndRead", part({line(3, "past the pictures")})},
        {"DuologueAndRead", part({line(0, "nobody")})},
        {"PicSpeak", part({without(line(1, "one"), "headtext")})},
        {"PicWordSpeak", part({})},
        {"Repeat", part({line(3, "past the heads")})},
        {"Repeat", part({line(1, "one")}, {{"head", heads(std::vector<std::string>(7, "ben"))}})},
    };
    const auto& [style, bad] = cases.at(static_cast<std::size_t>(GetParam()));
    // The good part comes first, so a check made only on reaching a part would let the item start.
    open({item(style, {good, bad})});
    expectErrorAndLeave("QJSC_" + (style == "Repeat" ? "RepeatLayer" : style) + ".cpp", "init", "init() error!");
}
// The end is excluded. The range has to grow with the table, or a new case would not be run.
INSTANTIATE_TEST_SUITE_P(Cases, BadDialogue, testing::Range(0, 8));

}  // namespace
}  // namespace testing_support
