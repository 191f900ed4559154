/*
 * Checks what the dialogue styles other than Repeat show and play: cards and their places, bubbles
 * and their words, intro clips, replays and pictures. Each test builds an item from lines and
 * parts, opens it and lets the child speak where a line is the child's. Times are measured from
 * one event to the next, so the order of the waits within a test matters.
 */
#include "DialogueRun.h"

namespace testing_support {
namespace {

using testing::AllOf;
using Chat = DialogueRun;

const std::string kLongBlank = "______________________.";

TEST_F(Chat, OtherSpeakersPlayByThemselvesOnTheLeftAndPushTheCardsUp) {
    open({item("PicDuologue", {part({line(2, "Hi!"), line(1, "Hello."), line(3, "Bye!")})})});
    // In PicDuologue speaker 1 is the child, so tag 2 takes the first picture, Ben, and tag 3 the
    // second, Lily.
    expectAt("ben.png", {125, 960});
    EXPECT_TRUE(child.sees("ben.png > roleboard_w_small.png > Hi!"));
    // A flip inherited from a parent would make this axis point the other way.
    EXPECT_GT(child.waitFor("Hi!").toWorldTransform().xAxis.x, 0) << "the words are mirrored";
    expectAt("halo", {125, 960});
    EXPECT_NEAR(timeUntilShown("userHeadBoard.png"), 1 + 0.1 + 1 + 0.8, 2 * kSlack);
    expectAt("userHeadBoard.png", {955, 662.4F});

    speak();
    expectAt("lily.png", {125, 662.4F});
    // A new card comes in at 662.4 and lifts the one before it by 260, from 662.4 to 922.4.
    expectAt("userHeadBoard.png", {955, 922.4F});
    EXPECT_FALSE(child.sees("ben.png"));

    EXPECT_NEAR(timeUntilShown("nextYellow.png"), 2.1, kSlack);
    // The child's own line is not played as a model here; only the other speakers are heard.
    EXPECT_THAT(music(), testing::ElementsAre("res/kind2/pets/Hi!.mp3", "res/kind2/pets/Bye!.mp3"));
    EXPECT_THAT(finishRun(), AllOf(Stars(1), WrongCounts("0")));
    EXPECT_EQ(starsPossible(), 1);
}

TEST_F(Chat, EachPartWaitsForItsIntroClips) {
    host.clipLengths = {{"dog.mp3", 2}, {"fish.mp3", 3}};
    const ValueMap intro{{"contentaudio", ValueList{"dog.mp3", "fish.mp3"}}};
    open({item("PicWordDuologue", {part({line(2, "one")}, intro), part({line(2, "two")}, intro),
                                   part({line(2, "three")}, {{"contentaudio", "dog.mp3"}})})});
    EXPECT_NEAR(timeUntilPlayed("fish.mp3"), 2, kSlack);
    // The second clip's 3 seconds and then 0.9 until the line appears.
    EXPECT_NEAR(timeUntilShown("one"), 3.9, kSlack);
    EXPECT_NEAR(timeUntilPlayed("dog.mp3"), 2.1 + 0.8, 2 * kSlack);
    // Both intro clips of the second part and the same 0.9: 2 + 3 + 0.9.
    EXPECT_NEAR(timeUntilShown("two"), 5.9, kSlack);
    child.waitFor("nextYellow.png");
    // The third part names its clip as a bare string instead of a list, and that clip is not
    // played, so only the first two parts count.
    EXPECT_EQ(timesPlayed("dog.mp3"), 2);
    // No line was the child's, so there is neither a star nor a wrong count.
    EXPECT_THAT(finishRun(), AllOf(Stars(0), WrongCounts("")));
}

TEST_F(Chat, TheStyleAndTheLengthOfALinePickItsBubbleAndWhatItShows) {
    // The lengths sit on both sides of the limits. PicDuologue changes from small to single
    // between 8 and 9 letters and to double between 22 and 23, while the styles that show the
    // words still fit 9 into small and 25 into single. A showtext of "null" counts as none and
    // gives the blank, but an empty one is shown as it is.
    const struct {
        const char* style;
        std::size_t length;
        const char* board;
        std::string shown;
        ValueMap more;
    } cases[] = {
        {"PicDuologue", 8, "small", "_______."},
        {"PicDuologue", 9, "single", kLongBlank, {{"showtext", "null"}}},
        {"PicDuologue", 22, "single", "", {{"showtext", ""}}},
        {"PicDuologue", 23, "double", kLongBlank},
        {"PicSpeak", 8, "small", "______."},
        {"PicSpeak", 23, "double", "Say it.", {{"showtext", "Say it."}}},
        {"PicWordDuologue", 9, "small", "aaaaaaaaa", {{"showtext", "Say it."}}},
        {"PicWordSpeak", 10, "single", "aaaaaaaaaa"},
        {"PicWordSpeak", 25, "single", std::string(25, 'a')},
        {"DuologueAndRead", 26, "double", std::string(26, 'a')},
    };
    for (const auto& [style, length, board, shown, more] : cases) {
        SCOPED_TRACE(style + std::to_string(length));
        open({item(style, {part({line(1, std::string(length, 'a'), more)})})});
        const Node& bubble = child.waitFor(std::string("roleboard_y_") + board + ".png");
        // The label must be the bubble's first child; the cast to a reference throws if it is
        // anything else.
        EXPECT_EQ(dynamic_cast<Label&>(*bubble.children().front()).text(), shown);
    }
}

TEST_F(Chat, OnlyTheReadAfterStyleShowsItsSpeakersOnTheChildsCards) {
    // One line has no speaker and the other a speaker 7 whom no picture matches. PicWordSpeak
    // takes both, because it shows the child on the card.
    ValueMap bare = part({{{"headtext", "one"}, {"headaudio", "one.mp3"}}, line(7, "two")});
    bare.erase("headimage");
    open({item("PicWordSpeak", {bare}), item("DuologueAndRead", {part({line(2, "one"), line(1, "two")})})});
    speak();
    expectAt("2", {955, 700.8F});
    EXPECT_TRUE(child.sees("userHeadBoard.png > two"));
    pressNext();
    // In DuologueAndRead the tag counts the pictures from one, so 2 is Lily and 1 is Ben, unlike
    // in PicDuologue.
    expectAt("lily.png", {955, 960});
    speak();
    expectAt("ben.png", {955, 700.8F});
}

TEST_F(Chat, APassRevealsTheWordsWithTheMisreadOnesInRed) {
    for (const char* style : {"PicDuologue", "PicSpeak", "PicWordSpeak"}) {
        SCOPED_TRACE(style);
        open({item(style, {part({line(1, "I like cats.")})})});
        speak({.score = 10});
        // A failed try must not give the words away in the styles that hide them.
        EXPECT_EQ(child.sees("I like cats."), style == std::string("PicWordSpeak"));
        speak({.misread = {1}});
        const auto& words = dynamic_cast<Label&>(child.waitFor("roleboard_w_single.png > I like cats.", 0.1));
        // Words count from zero, so 1 is "like". Letter 2 is its first, and letter 7 begins
        // "cats.", which was read well.
        EXPECT_EQ(words.letterColor(2), kRed);
        EXPECT_NE(words.letterColor(7), kRed);
    }
}

TEST_F(Chat, ALineThatWasGivenUpIsRevealedAndItsGrownBubbleStillHoldsItWhenItTurnsWhite) {
    // With 22 characters this is the longest text that PicDuologue still puts into a single
    // bubble, and its wide letters make the bubble grow.
    const std::string text = "WOW WOW WOW WOW WOW WO";
    open({item("PicDuologue", {part({line(1, text), line(1, "next")})})});
    const float plainHeight = child.waitFor("bubble").height();
    failThrice();
    EXPECT_NEAR(timeUntilShown("roleboard_y_single.png > " + text), 2, kSlack);
    const Rect grown = child.waitFor("bubble").boundingBox();
    EXPECT_GT(grown.height, 2 * plainHeight);
    EXPECT_NEAR(timeUntilShown("roleboard_w_single.png"), 1.1, kSlack);
    EXPECT_EQ(child.waitFor("bubble").boundingBox(), grown);
}

TEST_F(Chat, TheBubblePlaysTheLineOnlyWhileTheMicrophoneWaitsInSilence) {
    openDisplay(kTallPhone);
    open({item("PicSpeak", {part({line(1, "one")})})});
    child.tap("bubble");
    child.waitFor("microphone");
    // The tap came before the microphone and must not be made up for later.
    EXPECT_EQ(timesPlayed("one.mp3"), 0);
    child.tap("bubble");
    child.wait(0.5);
    // Half a second into the one-second clip, so this tap falls within the replay and must not
    // start another.
    child.tap("bubble");
    EXPECT_EQ(timesPlayed("one.mp3"), 1);
    child.wait(4);
    // Without the replay the halo would have come up about three seconds after the microphone.
    EXPECT_FALSE(child.sees("halo"));
    child.tap("bubble");
    startTry();
    child.wait(1.5);
    child.tap("bubble");
    // The tap before the try gave the second play; the one during the recording adds none.
    EXPECT_EQ(timesPlayed("one.mp3"), 2);
}

TEST_F(Chat, ATryDuringAReplaySilencesItInTwoStylesAndEveryIconRestsAfterThePass) {
    for (const auto& [style, silences] :
         {std::pair{"PicDuologue", true}, {"DuologueAndRead", true}, {"PicSpeak", false}, {"PicWordDuologue", false}}) {
        SCOPED_TRACE(style);
        open({item(style, {part({line(1, "one")})})});
        child.waitFor("microphone");
        const double tappedAt = child.now();
        child.tap("bubble");
        startTry();
        EXPECT_EQ(musicStoppedSince(tappedAt), silences);
        // The icon goes on moving for as long as the replay is heard, so it has to stop where the
        // try silences the clip.
        EXPECT_EQ(child.waitFor("soundIcon").hasActions(), !silences);
        child.waitFor("nextYellow.png");
        child.wait(0.5);
        EXPECT_TRUE(child.sees("sr_sound.png"));
    }
}

TEST_F(Chat, TheReadAfterStyleRepeatsAWaitingLineUntilTheChildTapsTheBubble) {
    host.everyClipLength = 2;
    open({item("DuologueAndRead", {part({line(1, "one")})})});
    child.waitFor("microphone");
    EXPECT_NEAR(timeUntilPlayed("one.mp3"), 8, kSlack);
    EXPECT_NEAR(timeUntilPlayed("one.mp3"), 8, kSlack);
    child.wait(3);
    child.tap("bubble");
    child.wait(20);
    // One play before the microphone, two repeats and the tapped one. The 20 seconds after the tap
    // would have had room for two more repeats.
    EXPECT_EQ(timesPlayed("one.mp3"), 4);
}

TEST_F(Chat, PicturesThatCannotBeLoadedDoNotStopTheDialogue) {
    open({item("DuologueAndRead",
               {part({line(1, "one")}, {{"contentimage", "lost.png"}, {"headimage", ValueList{"lost.png"}}})})});
    speak();
    EXPECT_TRUE(child.sees("defaultHead.png > one"));
    EXPECT_THAT(finishRun(), Stars(1));
}

TEST_F(Chat, TheChildsPhotoFillsItsRingWhateverItsSize) {
    openDisplay(kPhone, Display::OffScreen);
    for (const int side : {64, 640}) {
        // One photo is smaller than the other by a factor of ten, so it takes scaling in at least
        // one case to pass both.
        ASSERT_TRUE(Image(side, side, kRed).savePng(scratch.path() + "userhead.png"));
        open({item("PicSpeak", {part({line(1, "one")})})});
        child.waitFor("microphone");
        const Image screen = screenshot();
        // Both points lie about 71 from the middle of the child's card, inside the ring. The
        // third, about 127 away, must be outside it.
        EXPECT_EQ(screen.pixel(955 - 50, 960 + 50), kRed);
        EXPECT_EQ(screen.pixel(955 + 50, 960 - 50), kRed);
        EXPECT_NE(screen.pixel(955 + 90, 960 + 90), kRed);
    }
}

}  // namespace
}  // namespace testing_support
