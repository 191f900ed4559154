/*
 * Puts a table of choice styles through one set of checks, from the opening wait through right and
 * wrong answers to the refusal of a bad item. A row holds the item's changes with the sounds and
 * waits expected of it, and a field that a row leaves out keeps its default. The checks that play
 * the item tap as the child would and compare what was heard, and how long it took, with the row.
 * Most of them settle the item first, which also clears the opening sounds, so that only the
 * answer's own sounds are compared.
 */
#include <sstream>

#include "homework/StyleTable.h"
#include "homework/choice/ChoiceRun.h"

namespace {

using namespace engine;
using namespace testing_support;
using testing::AllOf;

// Written just as heard() lists clips, because the rows are compared with its result as plain
// text.
constexpr const char* kQuestionAudio = "music first.mp3, music second.mp3";

struct Kind {
    std::string style;
    // The name in the error text where it differs from the style; empty means that the style
    // itself is used.
    std::string layer;
    // These win over the common keys, since choiceItem() inserts its own only where a key is not
    // yet there.
    ValueMap changes;
    /// Targets for the child.
    std::string cat = "cat";
    std::string prompt;
    /// Seconds from the start until taps count, and what is heard meanwhile.
    double opensAfter = 2.1;
    std::string atStart = kQuestionAudio;
    std::string onPrompt = kQuestionAudio;
    std::string onRight = "music yes.mp3";
    std::string onWrong = kQuestionAudio;
    /// Seconds from the tap to the judgement.
    double rightWait = 0;
    double wrongWait = 0;
    /// Seconds from the end of a swap until taps count.
    double reopensAfter = 2;
    /// The right board leaves only its highlight and its word.
    bool boardFades = false;
    // Separated by spaces. Taking away any one of them must make the set-up fail.
    std::string neededKeys;

    ValueMap item() const { return choiceItem(style, changes); }
};

const Kind kKinds[] = {
    {.style = "ListenSelectPicture",
     .cat = "cat.png",
     .prompt = "headset",
     .onRight = "music cat.mp3",
     .onWrong = "music dog.mp3, music first.mp3, music second.mp3",
     .rightWait = 1,
     .wrongWait = 1,
     .neededKeys = "play content showword showtext rightimage"},
    {.style = "ListenSelectWord", .prompt = "headset", .wrongWait = 0.7, .neededKeys = "text play rightaudio right"},
    {.style = "LookListenSelectWord",
     .layer = "LookSelectWord",
     .prompt = "home.png",
     .neededKeys = "text image play rightaudio right"},
    {.style = "ListenLookFill", .prompt = "home.png", .neededKeys = "text right image play rightaudio showtext"},
    {.style = "ListenLookFill",
     .changes = {{"rightOptions", 1}},
     .cat = "dui.png",
     .prompt = "home.png",
     .neededKeys = "right"},
    {.style = "ListenLookFill",
     .changes = {{"rightOptions", -1}},
     .cat = "cuo.png",
     .prompt = "home.png",
     .neededKeys = "right"},
    {.style = "LookPicWordFill",
     .prompt = "home.png",
     .opensAfter = 0.1,
     .atStart = "",
     .onPrompt = "",
     .onWrong = "",
     .reopensAfter = 0,
     .boardFades = true,
     .neededKeys = "text image play rightaudio showtext right"},
    {.style = "LookWordFill",
     .changes = {{"play", false}},
     .prompt = "passage",
     .opensAfter = 0.1,
     .atStart = "",
     .onPrompt = "music passage.mp3",
     .onWrong = "music passage.mp3",
     .reopensAfter = 1,
     .neededKeys = "text rightaudio sectiontext showtext right"},
    {.style = "LookWordSelectPicture",
     .cat = "cat.png",
     .prompt = "It is a ___.",
     .opensAfter = 0.1,
     .atStart = "",
     .onPrompt = "effect label.mp3",
     .onRight = "effect cat.mp3",
     .onWrong = "effect dog.mp3",
     .rightWait = 1,
     .wrongWait = 1,
     .reopensAfter = 0,
     .neededKeys = "play content showtext rightimage"},
    {.style = "LookWordSelectWord",
     .prompt = "It is a ___.",
     .opensAfter = 1.3,
     .atStart = "effect label.mp3",
     .onPrompt = "music label.mp3",
     .onRight = "effect yes.mp3",
     .onWrong = "",
     .reopensAfter = 0,
     .boardFades = true,
     .neededKeys = "text questiontext rightaudio right"},
    {.style = "ListenLookActionSelect",
     .layer = "ListenLookActionSelectPic",
     .cat = "cat.png",
     .prompt = "home.png",
     .onRight = "music cat.mp3",
     .rightWait = 1,
     .wrongWait = 0.7,
     .neededKeys = "audio content images rightimage"},
};

class EveryChoice : public ChoiceRun, public testing::WithParamInterface<Kind> {
public:
    // The parameter is set before the fixture is constructed, so a member initializer may already
    // read it.
    const Kind& kind = GetParam();
};

// The index keeps the names unique: ListenLookFill has three rows, which become ListenLookFill3,
// ListenLookFill4 and ListenLookFill5.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryChoice, testing::ValuesIn(kKinds),
                         [](const auto& row) { return row.param.style + std::to_string(row.index); });

TEST_P(EveryChoice, TakesNoTapUntilTheQuestionHasBeenPut) {
    open({kind.item()});
    EXPECT_NEAR(secondsUntilTapsCount(), kind.opensAfter, 2 * kFrames);
    // The accepted tap has already added its own clip to the list, so only the beginning can be
    // compared.
    EXPECT_THAT(heard(), testing::StartsWith(kind.atStart));
    // An empty atStart is a prefix of anything, so this is what shows that such a style kept its
    // question audio silent.
    EXPECT_EQ(timesPlayed("first.mp3"), kind.atStart == kQuestionAudio ? 1 : 0);
}

TEST_P(EveryChoice, RightAnswerEarnsOneStarAndWaitsForNext) {
    openSettled(kind.item());
    child.tap(kind.cat);
    ASSERT_TRUE(child.sees("right > highlight"));
    // Compares two truths, so a board that fades in a style that should keep it fails as well.
    EXPECT_EQ(child.waitFor("highlight").parent()->opacity() == 0, kind.boardFades);
    if (kind.rightWait > 0) {
        // Stops three frames short of the judgement, where Next must still be neither yellow nor
        // working.
        child.wait(kind.rightWait - kFrames);
        EXPECT_FALSE(isNextYellow());
        EXPECT_FALSE(triesNext());
    }
    child.wait(kSettle);
    // Taps after the judgement must change nothing: no further clip, no wrong count and no second
    // star.
    child.tap("wrong");
    child.tap("right");
    child.wait(kSettle);

    EXPECT_EQ(heard(), kind.onRight);
    EXPECT_TRUE(isNextYellow());
    EXPECT_THAT(finishRun(), AllOf(Stars(1), Records("q"), WrongCounts("0")));
    // The other star belongs to the page that openSettled() puts after the item.
    EXPECT_EQ(starsPossible(), 2);
}

TEST_P(EveryChoice, WrongAnswerSwapsTheBoardsAndAsksAgain) {
    openSettled(kind.item());
    const Node& right = child.waitFor("right");
    const Node& wrong = child.waitFor("wrong");
    // The slots are copied before the tap, because the nodes themselves move.
    const Vec2 rightSlot = right.position();
    const Vec2 wrongSlot = wrong.position();

    child.tap(wrong);
    child.wait(0.3);
    EXPECT_NE(wrong.position(), wrongSlot);
    // The 0.3 seconds already waited are added back. ListenSelectPicture, for example, needs 1 +
    // 2.5 + 2 = 5.5 seconds from the tap, which still fits into kSettle.
    EXPECT_NEAR(secondsUntilTapsCount() + 0.3, kind.wrongWait + 2.5 + kind.reopensAfter, 2 * kFrames);
    EXPECT_EQ(right.position(), wrongSlot);
    EXPECT_EQ(wrong.position(), rightSlot);

    child.wait(kSettle);
    // Measuring the wait ended with an accepted right tap, so the right answer's clip follows
    // those of the wrong one.
    EXPECT_EQ(heard(), kind.onWrong + (kind.onWrong.empty() ? "" : ", ") + kind.onRight);
    EXPECT_THAT(finishRun(), AllOf(Stars(1), WrongCounts("1")));
}

TEST_P(EveryChoice, ThirdWrongTapRevealsTheAnswerAndGoesOnWithoutAStar) {
    openSettled(kind.item());
    for (int tries = 0; tries < 2; ++tries) {
        child.tap("wrong");
        child.wait(kSettle);
    }
    // Holds on to the page, so that it can still be asked whether it was left once the run has
    // moved on.
    const Ref<zorbi::QJ_HWBaseLayer> question(&page());
    child.tap("wrong");
    EXPECT_NEAR(child.waitUntil([this] { return child.sees("right > highlight"); }), kind.wrongWait + 2, 0.4);
    // Tapping the revealed answer must not earn the star, and the page is then left without a tap
    // on Next.
    child.tap("right");
    child.waitUntil([this] { return !child.sees("highlight"); }, 1);
    child.waitUntil([&] { return question->hasBeenLeft(); }, 2.1);

    EXPECT_THAT(finishRun(), AllOf(Stars(0), Records("q"), WrongCounts("3")));
}

TEST_P(EveryChoice, TapOnThePromptIsNoAnswerAndOnlyAReplayWithholdsNext) {
    openSettled(kind.item());
    child.tap(kind.prompt);
    child.wait(1.5);
    EXPECT_EQ(heard(), kind.onPrompt);
    // The two clips last two seconds. At 1.5 Next is refused, and 0.7 later, at 2.2, they are
    // over.
    if (kind.onPrompt == kQuestionAudio) {
        EXPECT_FALSE(triesNext());
        child.wait(0.7);
    }
    EXPECT_TRUE(triesNext());
    EXPECT_THAT(finishRun(), AllOf(Stars(0), Records()));
}

TEST_P(EveryChoice, NextIsWithheldAfterATapOnlyWhileItsJudgementWaits) {
    openSettled(kind.item());
    child.tap("wrong");
    child.frame();
    // Without a wait the wrong tap is judged at once, so Next already leaves the page one frame
    // later.
    EXPECT_EQ(triesNext(), kind.wrongWait == 0);
}

TEST_P(EveryChoice, MissingKeyOrAnOptionCountWithoutALayoutFailsTheSetUp) {
    const auto* row = zorbi::findPageKind(kind.style);
    const auto expectFailure = [&](const ValueMap& item) {
        // Cleared each time, or the message of an earlier failure could satisfy the check.
        session.errorText.clear();
        EXPECT_FALSE(row->create(item, 0));
        EXPECT_THAT(session.errorText,
                    AllOf(testing::StartsWith("QJSC_" + (kind.layer.empty() ? kind.style : kind.layer)),
                          testing::HasSubstr("<<initView() error!>>")));
    };
    std::istringstream keys(kind.neededKeys);
    for (std::string key; keys >> key;) {
        SCOPED_TRACE(key);
        // A fresh copy each time, so that exactly one key is absent.
        ValueMap item = kind.item();
        item.erase(key);
        expectFailure(item);
    }

    ValueMap item = kind.item();
    // Rows with rightOptions do not list text as needed, so that key goes first. The one option
    // kept is the cat, the right answer, which leaves the count as the only fault.
    item.erase("rightOptions");
    item["text"] = ValueList{"cat"};
    item["content"] = ValueList{item["content"].at(1)};
    expectFailure(item);

    if (kind.prompt == "home.png") {
        expectFailure(choiceItem(kind.style, {{"image", "gone.png"}, {"images", ValueList{"home.png", "gone.png"}}}));
    }
}

}  // namespace
