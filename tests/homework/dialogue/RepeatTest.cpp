/*
 * Plays Repeat items as a child would and checks the heads, the replayed lines and the stars.
 * Parts and their lines go in through open, then the tests tap or speak and look at positions,
 * play counts and results.
 */
#include "DialogueRun.h"

namespace testing_support {
namespace {

using Repeat = DialogueRun;

TEST_F(Repeat, TheSpeakersHeadIsLitAndTwoRowsOfHeadsLowerTheMicrophone) {
    open({item("Repeat",
               {part({line(2, "one")}), part({line(3, "two")}, {{"head", heads({"amy", "ben", "tom", "lily"})}})})});
    expectAt("halo", percent(69.4F, 39.1F));
    expectAt("lily.png", percent(69.4F, 39.1F));
    expectAt("microphone", percent(50, 19.7F));
    EXPECT_FALSE(child.sees("one"));
    speak();
    expectAt("halo", percent(30.6F, 34.7F));
    expectAt("lily.png", percent(69.4F, 34.7F));
    expectAt("microphone", percent(50, 16.9F));
}

// Of the three lines the first is spoken and the second is only reached, so one star of two is
// earned. The line in the second part was never reached and does not count.
TEST_F(Repeat, APartThatIsNeverReachedAddsNoStarsPossible) {
    open({item("Repeat", {part({line(1, "one"), line(2, "two")}), part({line(1, "three")})})});
    speak();
    child.waitFor("microphone");
    EXPECT_THAT(finishRun(), Stars(1));
    EXPECT_EQ(starsPossible(), 2);
}

TEST_F(Repeat, FailuresMakeOneHintSignThatStaysHidden) {
    open({item("Repeat", {part({line(1, "one")})})});
    // Counts by name among the page's direct children, so a hidden sign is found too, which
    // child.sees would not report.
    const auto signs = [&] {
        return std::ranges::count_if(page().children(), [](const auto& node) { return node->name() == "hintSign"; });
    };
    EXPECT_EQ(signs(), 0);
    failThrice();
    EXPECT_EQ(signs(), 1);
    EXPECT_FALSE(child.sees("hintSign"));
}

TEST_F(Repeat, TheSpeakersHeadPlaysTheLineAgainWhileTheHaloIsOut) {
    open({item("Repeat", {part({line(1, "one"), line(1, "two")})})});
    child.waitFor("microphone");
    child.tap("lily.png");
    child.wait(4);
    EXPECT_FALSE(child.sees("halo"));
    // The opening is the one playing so far, as the tap on lily.png added none; the two taps on
    // ben.png then bring the count to 3.
    EXPECT_EQ(timesPlayed("one.mp3"), 1);
    child.tap("ben.png");
    child.wait(1.1);
    // Taken before the second tap, so the check after speak() covers that replay.
    const double tappedAt = child.now();
    child.tap("ben.png");
    EXPECT_EQ(timesPlayed("one.mp3"), 3);
    speak();
    EXPECT_TRUE(musicStoppedSince(tappedAt));

    child.waitFor("microphone");
    child.waitFor("halo");
    // With the halo back on screen the same head no longer replays, so the count stays at 1.
    child.tap("ben.png");
    EXPECT_EQ(timesPlayed("two.mp3"), 1);
}

}  // namespace
}  // namespace testing_support
