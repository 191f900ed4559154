/*
 * Runs whole role-plays from the pick of a role to the playback screen, checking what is heard,
 * when it comes and what goes on record. openAs opens an item and picks the role, speak makes one
 * try, and playBack returns the clips of one playback, so a test reads like the dialogue it plays.
 * Lines the child passes leave recordings named after their part and place, which playback mixes
 * with the speakers' clips. Towards the end, tables cover which bubble a line gets and how a
 * role-play ends.
 */
#include "RolePlayStage.h"
#include "app/PersonalApi.h"

namespace testing_support {
namespace {

using namespace engine;
using namespace testing;

using RolePlayRun = RolePlayStage;

TEST_F(RolePlayRun, PlaybackHoldsTheChildsOwnRecordingsInDialogueOrder) {
    openAs("amy", item("RoleRepeat", {part({line(2, "cat"), line(1, "dog"), line(3, "fish")}),
                                      part({line(1, "bird"), line(1, "duck")}, "home.png")}));
    // As Amy the child has "dog", "bird" and "duck". 64 misses the first mark and 55 passes at the
    // second try, "bird" fails three times, and "duck" passes at once: hence the counts 1, 3 and
    // 0.
    speak({.score = 64});
    speak({.score = 55});
    failThrice();
    speak();

    // A passed line is heard as the child's recording, numbered by its place in the part, so "dog"
    // is record 2 of part 1. "bird" was not passed and keeps its own clip.
    const std::vector<std::string> dialogue{"cat", "part1_rolerecord2", "fish", "bird", "part2_rolerecord2"};
    EXPECT_EQ(playBack(), dialogue);
    const double start = child.now();
    EXPECT_EQ(playBack(), dialogue);
    // Five clips of one second with four pauses of half a second between them make 7 seconds.
    EXPECT_NEAR(child.now() - start, 5 + 4 * 0.5, 2 * kSlack);

    EXPECT_THAT(finishRun(), AllOf(Stars(3), Records("q1"), WrongCounts("1,3,0")));
    EXPECT_EQ(starsPossible(), 2) << "the first part's line and the playback screen";
}

TEST_F(RolePlayRun, AgainWithAnotherRoleStartsAfreshButKeepsTheStarsAndTheRecord) {
    openAs("amy", item("RoleRepeat", {part({line(1, "cat"), line(2, "dog"), line(1, "fish")})}));
    speak();
    speak();
    child.tap(kPlay);
    child.tap(kAgain);
    // The playback has been broken off by the tap on again. Three seconds without a new clip show
    // that the rest of it does not run on under the chooser.
    const std::size_t played = music().size();
    child.wait(3);
    EXPECT_EQ(music().size(), played);

    child.tap("ben.png");
    speak(kNoVoice);
    speak();
    EXPECT_THAT(playBack(), ElementsAre("cat", "part1_rolerecord2", "fish"));
    // Stars add up over both runs: two lines and a playback as Amy, one line and a playback as
    // Ben. The record stays Amy's, with two entries, although Ben's single line had a silent try.
    EXPECT_THAT(finishRun(), AllOf(Stars(5), WrongCounts("0,0")));
    EXPECT_EQ(starsPossible(), 2);
}

TEST_F(RolePlayRun, IntroClipsPlayFromTheTapAndHoldBackTheFirstLine) {
    host.clipLengths = {{"pig.mp3", 2}, {"frog.mp3", 3}};
    openAs("amy",
           item("RoleRepeat", {with(part({line(2, "cat", "Hi!")}), "contentaudio", ValueList{"pig.mp3", "frog.mp3"})}));
    // The two clips take 2 + 3 = 5 seconds from the tap, and the line follows 1.4 seconds after
    // them.
    EXPECT_NEAR(child.waitUntil([&] { return child.sees("Hi!"); }), 5.6 + 0.8, kSlack);
    EXPECT_THAT(clipsFrom(), ElementsAre("pig", "frog", "cat"));
}

TEST_F(RolePlayRun, RepeatPlaysTheLineWhileItWaitsAndStopsItForTheTry) {
    openAs("amy", item("RoleRepeat", {part({line(1, "cat", "Hello.")})}));
    child.waitFor("microphone");
    EXPECT_EQ(timesPlayed("cat.mp3"), 1);
    // The clip's one second and six more of waiting pass before the line is played again.
    EXPECT_NEAR(child.waitUntil([&] { return timesPlayed("cat.mp3") == 2; }), 1 + 6, kSlack);

    child.tap("microphone");
    // No frame passes after the tap, so the tap itself must stop the clip; otherwise it would
    // sound into the recording.
    EXPECT_EQ(sounds.back().kind, audio::Event::Kind::StopMusic);
    child.wait(0.5);
    EXPECT_TRUE(child.sees("sr_sound3.png"));
    // RoleRepeat sends the text without its full stop, whereas RoleMakeSentence sends "It is my
    // cat." whole in a later test.
    EXPECT_EQ(host.last("sendMSG_InitRecordText").argument(), "Hello");
    EXPECT_EQ(host.last("sendMSG_setRecordAudioFilePath").argument(), "part1_rolerecord1");
}

TEST_F(RolePlayRun, SelfReadPlaysTheLineOnlyOnATapOnItsBubble) {
    openAs("amy", item("RoleSelfRead", {part({line(1, "cat")})}));
    // Long past the seven seconds after which RoleRepeat would have played the line again.
    child.wait(20);
    EXPECT_THAT(music(), IsEmpty());
    child.tap("bubble");
    EXPECT_THAT(clipsFrom(), ElementsAre("cat"));
}

TEST_F(RolePlayRun, SelfReadsEarlyYellowNextLosesNeitherTheRecordNorThePlaybackStar) {
    openAs("amy", item("RoleSelfRead", {part({line(1, "cat")})}));
    speak();
    // Next is yellow directly after the try, before the playback screen. Finishing at this point
    // must still bring both stars, one for the line and one for the playback.
    ASSERT_TRUE(isNextYellow());
    EXPECT_THAT(finishRun(), AllOf(Stars(2), Records("q1")));
}

TEST_F(RolePlayRun, WithoutAPlaybackScreenNextWorksAsSoonAsAnotherSpeakerHasEnded) {
    openAs("amy", with(item("RoleSelfRead", {part({line(1, "cat"), line(2, "dog", "Bye!")})}), "composeaudio", false));
    speak();
    child.waitFor("Bye!");
    // A weak reference lets the test watch the page without keeping it alive.
    const Weak<zorbi::QJ_HWBaseLayer> rolePlay(&page());
    const double start = child.now();
    child.tapUntil("next", [&] { return rolePlay->hasBeenLeft(); });
    // The clock starts as Ben's line appears. Taps on next go on throughout, yet they work only
    // once his one-second clip has ended.
    EXPECT_NEAR(child.now() - start, 1.1, kSlack);
    EXPECT_THAT(finishRun(), WrongCounts("0"));
}

TEST_F(RolePlayRun, TheIconOfAReplayThatATryCutShortComesToRest) {
    openAs("amy", item("RoleMakeSentence", {part({line(1, "cat")})}));
    child.waitFor("microphone");
    child.tap("bubble");
    child.tap("microphone");
    // The tap on the microphone cut the replay short, but its icon still moves half a second
    // later. Once the clip's full second is over it must have stopped.
    child.wait(0.5);
    EXPECT_TRUE(child.waitFor("soundIcon").hasActions());
    child.wait(0.5 + kSlack);
    EXPECT_FALSE(child.waitFor("soundIcon").hasActions());
}

TEST_F(RolePlayRun, AMicrophoneLeftBySilenceSlidesOutWithItsPartExceptInRepeat) {
    for (const std::string style : {"RoleRepeat", "RoleSelfRead"}) {
        SCOPED_TRACE(style);
        // The second part has no line for Amy, so a microphone still on screen can only belong to
        // the first.
        openAs("amy", item(style, {part({line(1, "cat")}), part({line(2, "dog")})}));
        failThrice(kNoVoice);
        child.wait(3);
        // A waiting time of 0 demands that the microphone is there right now. The weak reference
        // then tells, 0.2 seconds later, whether the node has been destroyed or is still sliding.
        const Weak<Node> microphone(&child.waitFor("microphone", 0));
        child.wait(0.2);
        EXPECT_EQ(microphone.get() != nullptr, style == "RoleSelfRead");
    }
}

TEST_F(RolePlayRun, MakeSentenceHidesOnlyTheChildsLinesThatHaveAPrompt) {
    const auto prompted = [](int speaker, const std::string& text, const std::string& prompt) {
        return with(line(speaker, "cat", text), "showtext", prompt);
    };
    // Ben's line shows in full although it has a prompt, and Amy's next two show their prompts
    // instead. An empty prompt, the word "null" and no prompt at all leave her last three in full.
    openAs("amy",
           item("RoleMakeSentence", {part({prompted(2, "Who is it?", "who"), prompted(1, "It is my cat.", "my / cat"),
                                           prompted(1, "A big dog", "big / dog"), prompted(1, "Empty", ""),
                                           prompted(1, "None", "null"), line(1, "cat", "Missing")})}));
    child.waitFor("Who is it?");
    child.waitFor("my / cat");
    EXPECT_EQ(host.last("sendMSG_InitRecordText").argument(), "It is my cat.");
    speak({.misread = {3}});
    const auto& revealed = dynamic_cast<Label&>(child.waitFor("It is my cat.", 0));
    // Word 3, counted from 0, is "cat", which begins at letter 9, after "It is my ".
    EXPECT_EQ(revealed.letterColor(9), Color(255, 0, 0));
    EXPECT_EQ(revealed.letterColor(0), Color(96, 96, 96));

    failThrice();
    EXPECT_TRUE(child.sees("big / dog"));
    // After three failures the full line may take two seconds to replace the prompt; after the
    // pass above it was there at once.
    child.waitFor("A big dog", 2 + kSlack);

    for (const char* shown : {"Empty", "None", "Missing"}) {
        child.waitFor(shown);
        speak();
    }
}

TEST_F(RolePlayRun, TheFullLinePicksTheBubbleAndItsWrapByTheKind) {
    // The lengths sit on either side of a limit: RoleRepeat leaves the small board at 10 letters,
    // RoleSelfRead takes the double one at 26, and RoleMakeSentence changes at 9 and at 23. Its
    // long prompt on an 8-letter line and short one on a 23-letter line show that the prompt's
    // length does not decide.
    const struct {
        const char* style;
        std::size_t length;
        const char* prompt;
        const char* board;
    } cases[] = {
        {"RoleRepeat", 9, "", "small"},
        {"RoleRepeat", 10, "", "single"},
        {"RoleSelfRead", 25, "", "single"},
        {"RoleSelfRead", 26, "", "double"},
        {"RoleMakeSentence", 8, "a prompt much longer than the line", "small"},
        {"RoleMakeSentence", 9, "", "single"},
        {"RoleMakeSentence", 22, "", "single"},
        {"RoleMakeSentence", 23, "short", "double"},
    };
    for (const auto& [style, length, prompt, board] : cases) {
        SCOPED_TRACE(style + std::to_string(length));
        openAs("amy", item(style, {part({with(line(1, "cat", std::string(length, 'a')), "showtext", prompt)})}));
        child.waitFor(std::string("roleboard_y_") + board + ".png");
    }

    const std::string full = "Look at the little ducks see them.";
    // Guards the test itself: if both widths wrapped this sentence alike, the checks below could
    // not tell 27 from 28.
    ASSERT_NE(zorbi::PersonalApi::labelWrap(full, 27), zorbi::PersonalApi::labelWrap(full, 28));
    openAs("amy", item("RoleRepeat", {part({line(1, "cat", full)})}));
    child.waitFor(zorbi::PersonalApi::labelWrap(full, 28));
    openAs("amy", item("RoleMakeSentence", {part({with(line(1, "cat", full), "showtext", "ducks")})}));
    child.waitFor("ducks");
    speak();
    child.waitFor(zorbi::PersonalApi::labelWrap(full, 27), 0);
}

TEST_F(RolePlayRun, TapsWhileTheBarFillsDoNothing) {
    openAs("amy", item("RoleSelfRead", {part({line(1, "cat")})}));
    // Taken while the microphone is on screen, so that its spot can still be tapped after it has
    // gone.
    const Vec2 microphone = middleOf(child.waitFor("microphone"));
    failThrice(kNoVoice);
    child.waitFor("正在生成录音……");
    const std::size_t played = music().size();
    // Play is looked for before the taps, so the loop stops without touching the button it waits
    // for. The bar has to take its three seconds in spite of the taps.
    const double filling = child.waitUntil([&] {
        if (child.sees(kPlay)) return true;
        for (const Vec2 point : {microphone, percent(50, 40), percent(50, 75)}) child.tap(point);
        return false;
    });
    EXPECT_NEAR(filling, 3, kSlack);
    EXPECT_EQ(host.recordingsStarted(), 3);
    EXPECT_EQ(music().size(), played);
    EXPECT_THAT(playBack(), ElementsAre("cat"));
}

// How the final line ends. Heard stands for another speaker's line, for which the child makes no
// try.
enum class Last { Heard, Passed, Failed };
// What follows: the playback screen, a yellow next on the same page, or the page being left
// without a tap.
enum class Then { Playback, NextTurnsYellow, GoesOn };

struct Ending {
    std::string style;
    Last last;
    Then then;
    /// From the last line's card, or from the host's last answer.
    double seconds;
    int stars;
    int starsPossible;
};

class Endings : public RolePlayStage, public WithParamInterface<Ending> {};

TEST_P(Endings, ComeOnTimeWithTheirStarsAndRecord) {
    const Ending& ending = GetParam();
    // Tag 2 is Ben, whom Amy just hears; tag 1 makes the line her own.
    const ValueMap question = item(ending.style, {part({line(ending.last == Last::Heard ? 2 : 1, "cat")})});
    openAs("amy", with(question, "composeaudio", ending.then == Then::Playback));
    child.waitFor("bubble");
    if (ending.last == Last::Passed) speak();
    if (ending.last == Last::Failed) failThrice();

    const Weak<zorbi::QJ_HWBaseLayer> rolePlay(&page());
    const double waited = child.waitUntil([&] {
        if (ending.then == Then::GoesOn) return rolePlay->hasBeenLeft();
        // The text is the one shown while the playback bar fills, so this marks the start of that
        // screen and not its end.
        return ending.then == Then::Playback ? child.sees("正在生成录音……") : isNextYellow();
    });
    EXPECT_NEAR(waited, ending.seconds, kSlack);

    // Four seconds outlast the three of the playback bar, so next is yellow there as well, and
    // they let a page that was left be destroyed.
    child.wait(4);
    EXPECT_EQ(rolePlay.get() == nullptr, ending.then == Then::GoesOn);
    EXPECT_EQ(isNextYellow(), ending.then != Then::GoesOn);
    // No try leaves the count empty, a pass at once gives 0 and three failures give 3.
    const char* wrong = ending.last == Last::Heard ? "" : ending.last == Last::Passed ? "0" : "3";
    EXPECT_THAT(finishRun(), AllOf(Stars(ending.stars), WrongCounts(wrong)));
    EXPECT_EQ(starsPossible(), ending.starsPossible);
}

// A time of 0 means that the outcome already holds when speak returns. For a passed line in
// RoleRepeat, going without the playback screen costs one star: 1 in place of 2.
INSTANTIATE_TEST_SUITE_P(RolePlay, Endings,
                         Values(Ending{"RoleRepeat", Last::Heard, Then::Playback, 2.1, 1, 1},
                                Ending{"RoleRepeat", Last::Passed, Then::Playback, 1.7, 2, 2},
                                Ending{"RoleRepeat", Last::Passed, Then::GoesOn, 1.9, 1, 2},
                                Ending{"RoleRepeat", Last::Failed, Then::Playback, 3.1, 1, 2},
                                Ending{"RoleSelfRead", Last::Heard, Then::NextTurnsYellow, 2.1, 0, 0},
                                Ending{"RoleSelfRead", Last::Passed, Then::Playback, 1.7, 2, 1},
                                Ending{"RoleSelfRead", Last::Passed, Then::NextTurnsYellow, 0, 1, 1},
                                Ending{"RoleMakeSentence", Last::Passed, Then::Playback, 0, 1, 1},
                                Ending{"RoleMakeSentence", Last::Passed, Then::NextTurnsYellow, 0, 1, 1},
                                Ending{"RoleMakeSentence", Last::Failed, Then::GoesOn, 3.3, 0, 1}));

}  // namespace
}  // namespace testing_support
