/*
 * Plays a speaking item against a scripted recorder: the tests queue scores or takes at the host,
 * tap the microphone and then look at the verdict, the music played and the marks on the line. An
 * item allows two tries, the later of which counts, and 66 is the lowest score that passes. What
 * the host will return has to be queued before the recording starts.
 */
#include "interface/QJInterface.h"
#include "support/PaperStage.h"

namespace zorbi {
namespace {

using namespace testing;
using namespace testing_support;

class Speaking : public PaperStage {
protected:
    const ValueMap item = entry("PicDuologue-1");
};

TEST_F(Speaking, APassPlaysTheRecordingAndTicksTheWholeLine) {
    host.willScore({66});
    open({item});
    answer({"microphone"});
    EXPECT_EQ(host.last("setRecordMaxTime").argument<float>(), 5);
    EXPECT_EQ(host.last("sendMSG_InitRecordText").argument(), "I have a cat.");
    EXPECT_EQ(host.last("sendMSG_InitRecordText").argument<int>(1), 0);

    EXPECT_TRUE(verdict());
    EXPECT_THAT(music(), ElementsAre(EndsWith("what_pet.mp3"), QJInterface::getLastRecordAudio()));
    EXPECT_TRUE(child.sees("I have a cat."));
    EXPECT_TRUE(child.sees("icon_dui.png"));
}

TEST_F(Speaking, TheLastOfTwoTriesIsJudgedAndAFailCrossesTheBlankAndModelsTheLine) {
    host.willScore({100, 65});
    open({item});
    // The third tap starts no recording. The 65 of the second try counts, not the 100 of the
    // first.
    answer({"microphone", "microphone", "microphone"});
    EXPECT_EQ(host.recordingsStarted(), 2);

    const Rect line = child.waitFor("I have a ____.").worldBox();
    // The blank is the last word, so the cross belongs between the middle of the line and its
    // right end.
    EXPECT_THAT(middleOf(child.waitFor("icon_cuo.png")).x, AllOf(Gt(line.centre().x), Lt(line.right())));
    EXPECT_FALSE(verdict());
    EXPECT_TRUE(child.sees("I have a cat."));
    EXPECT_THAT(music().back(), EndsWith("i_have_a_cat.mp3"));
}

TEST_F(Speaking, TheReviewersButtonDoesNotOverturnAVerdictThatIsBeingShown) {
    host.answers["sendMSG_getIsPaperTest"] = true;
    host.willScore({10});
    open({item});
    answer({"microphone"});
    child.tap("next");
    EXPECT_FALSE(verdict());
}

TEST_F(Speaking, SilenceCostsNoTryButLeavesNothingToCheck) {
    // The first take has a voice, yet after the two silent ones nothing of it is left: the check
    // is refused and the child's speaker plays nothing.
    host.takes = {Take{}, kNoVoice, kNoVoice};
    open({item});
    answer({"microphone", "microphone", "microphone", "childSpeaker"});
    EXPECT_TRUE(takesTouches());
    EXPECT_THAT(music(), SizeIs(1));

    tap("microphone");
    waitForTurn();
    child.wait(0.2);
    answer({"childSpeaker", "otherSpeaker"});
    EXPECT_TRUE(verdict());
    // The question, the two speaker taps and the recording that a pass plays.
    EXPECT_THAT(music(), SizeIs(4));
}

TEST_F(Speaking, WithNoTryLeftTheScoreDecidesEvenWithoutAPath) {
    host.missing.insert("getLastRecordAudio");
    open({item});
    // With a try left and no path the check is refused; after the second try the score alone
    // decides.
    answer({"microphone"});
    EXPECT_TRUE(takesTouches());
    answer({"microphone"});
    EXPECT_TRUE(verdict());
}

TEST_F(Speaking, ARecordingRefusesClosingAndEndsOnATapAfterASecond) {
    open({item});
    tap("microphone");
    child.wait(0.9);
    child.tap("microphone");
    child.back();
    child.tap("close");
    EXPECT_FALSE(child.sees("closeHint"));
    EXPECT_TRUE(host.isRecording());
    EXPECT_TRUE(child.sees("recordRing"));

    // 0.9 + 0.2 s lies past the first second, so the next tap ends the recording.
    child.wait(0.2);
    child.tap("microphone");
    EXPECT_LT(waitForTurn(), 1.2);
    EXPECT_FALSE(child.sees("recordRing"));
    child.back();
    EXPECT_TRUE(child.sees("closeHint"));
}

TEST_F(Speaking, ASecondSpeakingItemGetsItsOwnAnswersAndMayOpenWithTheChildsLine) {
    ValueMap content = item.at("content").at(0).asMap();
    content["order"] =
        ValueList{ValueMap{{"headtag", "1"}, {"showtext", "____"}, {"headtext", "Hello"}, {"headaudio", "null"}},
                  content.at("order").at(0)};
    open({item, entry("PicDuologue-1", {{"topic_id", "second"}, {"content", ValueList{content}}})});
    answer({"microphone"});
    waitForNextPage();
    QJInterface::playRecordVoiceCallBack();  // Not this item's.
    EXPECT_FALSE(takesTouches());

    answer({"microphone"});
    EXPECT_TRUE(verdict());
    EXPECT_EQ(host.last("sendMSG_InitRecordText").argument(), "Hello");
    EXPECT_EQ(host.last("sendMSG_InitRecordText").argument<int>(1), 1);
}

}  // namespace
}  // namespace zorbi
