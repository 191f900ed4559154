/*
 * Follows items in which the child first chooses a word or picture and then reads aloud. The tests
 * hear the question, tap right or wrong, and measure when the reading appears and when its picture
 * answers taps.
 */
#include "ReadAloudRun.h"

namespace {

using namespace testing_support;
using testing::AllOf;

class ChooseThenRead : public ReadAloudRun {
protected:
    // Waits until the question has been started and then one second more with a little slack, so
    // that the tap comes after the clip.
    void hearQuestion() {
        timeUntilPlayed("question.mp3");
        child.wait(1 + kFewFrames);
    }
    void missThreeTimes() {
        for (int tries = 0; tries < 3; ++tries) {
            // The question is heard again before each tap, so the helper relies on its being
            // repeated after a wrong choice.
            hearQuestion();
            child.tap("wrong");
        }
    }
};

TEST_F(ChooseThenRead, TheRightWordIsSaidAndTurnsIntoTheTextUnderTheNewPicture) {
    open({chooseWord({{"readimage", "dog_scene.png"}})});
    hearQuestion();
    child.tap("right");
    EXPECT_THAT(effects().back(), testing::EndsWith("/cat.mp3"));
    EXPECT_NEAR(timeUntilShown("recod"), 1.2, kFewFrames);
    EXPECT_FALSE(child.sees("right") || child.sees("wrong") || child.sees("cat_scene.png"));
    EXPECT_NEAR(timeUntilShown("microphone"), kModelLength + 0.1, kFewFrames);

    startTry();
    child.waitFor("microphone_mouth1.png");
    // The scene picture takes taps again while the recording is being played back, not only before
    // the child has spoken.
    EXPECT_TRUE(tapPlays("dog_scene.png", kModel)) << "the picture answers again once the recording is over";
}

TEST_F(ChooseThenRead, ThreeWrongWordsLeadToTheReadingAndAreNotCounted) {
    open({chooseWord()});
    missThreeTimes();
    EXPECT_NEAR(timeUntilShown("recod"), 4.2, kFewFrames);
    child.wait(1);
    EXPECT_FALSE(tapPlays("cat_scene.png", kModel));
    read();
    // Three misses in the choosing part still give a wrong count of 0 and do not cost the star for
    // reading.
    EXPECT_THAT(finishRun(), AllOf(Stars(1), WrongCounts("0")));
}

TEST_F(ChooseThenRead, ThreeWrongPicturesLeadToAReadingThatTakesNoTapsAfterItsStar) {
    open({choosePicture()});
    missThreeTimes();
    EXPECT_THAT(effects().back(), testing::EndsWith("/dog.mp3"));
    EXPECT_NEAR(timeUntilShown("recod"), 1 + 4 + 0.3, 2 * kFewFrames);
    EXPECT_FALSE(child.sees("right") || child.sees("wrong") || child.sees("circleboard.png"));
    EXPECT_NEAR(timeUntilPlayed(kModel), 0.5, kFewFrames);
    // The same tap is refused while the model is playing and accepted once the microphone is
    // shown.
    EXPECT_FALSE(tapPlays("picture", kModel));
    child.waitFor("microphone");
    EXPECT_TRUE(tapPlays("picture", kModel));

    read();
    // The star is already earned, so neither the microphone nor the picture may react; one
    // recording in total proves it.
    child.tap("microphone");
    EXPECT_FALSE(tapPlays("picture", kModel));
    child.wait(1);
    EXPECT_EQ(host.recordingsStarted(), 1);
    EXPECT_THAT(finishRun(), AllOf(Stars(1), WrongCounts("0")));
}

TEST_F(ChooseThenRead, WithoutAReadPictureOrWithoutOptionsOnlyNextIsLeft) {
    open({choosePicture({{"readimage", "null"}}), choosePicture({{"content", ValueList{}}}),
          chooseWord({{"text", ValueList{}}})});
    hearQuestion();
    child.tap("right");
    // Much longer than the changeover in the tests above, so a reading that was merely late would
    // be noticed.
    child.wait(10);
    EXPECT_FALSE(child.sees("right") || child.sees("recod") || child.sees("microphone"));
    EXPECT_THAT(finishRun(), AllOf(Stars(0), Records()));
}

}  // namespace
