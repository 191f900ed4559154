/*
 * Plays spelling items through a homework run tap by tap and checks what is shown, heard and
 * uploaded. `sentence` and `word` build the item data, a test opens a list of such items, and the
 * helpers of `Spelling` tap the boards by clip name or by letter. The waits between taps matter,
 * because the page ignores a tap while an opening clip, a wobble or a word's clip is still going
 * on. The parametrised test at the end opens items that must fail to set up.
 */
#include <sstream>

#include "support/HomeworkRun.h"

namespace {

using namespace testing_support;
using namespace engine;
using testing::AllOf;

constexpr float kClip = 2;

// `insert` leaves alone a key that `item` already has, so what a test passes in wins over these
// defaults. The bad items rely on this to swap in a missing picture or other content.
ValueMap withCommonKeys(ValueMap item, const char* style, int kind, const std::string& text, const ValueList& content) {
    item.insert({{"style", style},
                 {"topic_id", text},
                 {"kind", std::to_string(kind)},
                 {"text", text},
                 {"textaudio", "whole.mp3"},
                 {"image", "cat_scene.png"},
                 {"content", content}});
    return item;
}

/// A board shows its word without the full stop.
ValueMap sentence(const std::string& text, int kind = 2, const ValueMap& keys = {}) {
    ValueList content;
    std::istringstream words(text);
    for (std::string written; words >> written;) {
        // Without a full stop `find` gives npos and the whole word is taken. "cat." gives the word
        // "cat" and the symbol "cat.", while "cat" gives an empty symbol.
        const std::string word = written.substr(0, written.find('.'));
        // Clips are numbered by position, so equal words can still be told apart: "go go cat" gets
        // 1.mp3, 2.mp3 and 3.mp3.
        content.emplace_back(ValueMap{{"word", word},
                                      {"audio", std::to_string(content.size() + 1) + ".mp3"},
                                      {"wordsymbol", word == written ? "" : written}});
    }
    return withCommonKeys(keys, "SpellSentence", kind, text, content);
}

/// `gaps` has a "_" for each missing letter.
ValueMap word(const std::string& text, const std::string& gaps, int kind = 1, const ValueMap& keys = {}) {
    ValueList content;
    // The length of `gaps` decides the number of entries, so `text` must be at least as long, and
    // empty `gaps` give empty content. "Book" with "___k" lacks B, o and o and shows the k.
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        content.emplace_back(ValueMap{{"word", text.substr(i, 1)}, {"lack", gaps[i] == '_'}});
    }
    return withCommonKeys(keys, "SpellWord", kind, text, content);
}

class Spelling : public HomeworkRun {
protected:
    Spelling() { host.everyClipLength = kClip; }

    // Sits out an opening clip of kClip seconds, during which the boards take no taps. A test that
    // sets a longer clip has to wait for the rest itself.
    void start(const std::vector<ValueMap>& items) {
        open(items);
        child.wait(kClip + 0.2);
    }
    // Places the words in order by their numbered clips. The wait outlasts each word's clip, since
    // a tap before its end is ignored.
    void placeWords(int count) {
        for (int i = 1; i <= count; ++i) {
            child.tap(std::to_string(i) + ".mp3");
            child.wait(kClip + 0.1);
        }
    }
    // Names the letter inside a movable board, so that the same letter shown as a hint in a gap
    // does not match.
    static std::string board(char letter) { return std::string("spellwordboard1.png > ") + letter; }
    void placeLetters(const std::string& letters) {
        for (const char letter : letters) {
            child.tap(board(letter));
            child.wait(0.45);
        }
    }
    static std::size_t shown(const std::string& target) { return findAllShown(target).size(); }
};

TEST_F(Spelling, ASentenceTakesItsWordsByPositionAndCountsNoWrongBoard) {
    open({sentence("go go cat", 2, {{"spellaudio", "intro.mp3"}})});
    child.wait(kClip);
    child.tap("1.mp3");  // The opening clip is not over.
    child.wait(0.2);
    EXPECT_THAT(music(), testing::ElementsAre(testing::EndsWith("intro.mp3")));

    // The second "go" is tapped before the first. It wobbles and returns home, because a board is
    // judged by its position in the sentence and not by its text.
    Node& twin = child.waitFor("2.mp3");
    const Vec2 home = twin.position();
    child.tap(twin);
    child.wait(0.1);
    EXPECT_GT(twin.x(), home.x + 5);
    child.tap("1.mp3");  // Nor is the wobble.
    child.wait(0.4);
    EXPECT_LT(twin.position().distanceTo(home), 0.01);
    EXPECT_THAT(effects(), testing::IsEmpty());

    child.tap("1.mp3");
    child.wait(kClip - 0.1);
    child.tap(twin);  // Nor is the first word's clip.
    child.wait(0.2);
    EXPECT_EQ(effects().size(), 1);
    EXPECT_LT(child.waitFor("1.mp3").position().distanceTo(percent(20, 44.4F)), 0.01);

    // This taps the first board again although it is placed already, which must neither upset the
    // order nor raise the wrong count.
    placeWords(3);
    EXPECT_NEAR(child.waitUntil([&] { return child.sees("right"); }), 0.4, 0.05);
    EXPECT_EQ(shown("spellboard.png") + shown("spellboardline.png"), 0);
    child.wait(1);
    child.tap("cat_scene.png");
    EXPECT_EQ(timesPlayed("whole.mp3"), 2);
    // The picture was tapped 1 s after "right" appeared, and Next turns yellow 2 - 1 = 1 s later.
    // The replay therefore does not start the wait anew.
    EXPECT_NEAR(child.waitUntil([&] { return isNextYellow(); }), kClip - 1, 0.05);
    EXPECT_THAT(finishRun(), AllOf(Stars(1), Records("go go cat"), WrongCounts("0")));
}

TEST_F(Spelling, TheKindDecidesOnPromptsInBothLayouts) {
    const ValueMap off{{"spellprompt", false}};
    // Kind 1 has no prompts, kind 2 keeps them even when `spellprompt` is false, and kind 3 has
    // them unless it is false.
    const std::vector<std::tuple<int, ValueMap, bool>> cases{
        {1, {}, false}, {2, off, true}, {3, {}, true}, {3, off, false}};
    std::vector<ValueMap> items;
    for (const auto& [kind, keys, prompts] : cases) {
        for (const char* text : {"a cat", "a cat is here"}) items.push_back(sentence(text, kind, keys));
    }
    start(items);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Each case fills two items, one per layout, so item 5 belongs to case 2. With prompts
        // "cat" is shown twice, on its board and as the prompt.
        EXPECT_EQ(shown("cat"), std::get<bool>(cases[i / 2]) ? 2 : 1) << i;
        pressNext();
    }
    // Nothing was placed, so no item leaves a star or a record, yet all 8 count towards the
    // possible stars.
    EXPECT_THAT(host.upload(), AllOf(Stars(0), Records()));
    EXPECT_EQ(starsPossible(), 8);
}

TEST_F(Spelling, APlacedBoardOfALongSentenceTakesItsWrittenFormUnlessThereAreNoPrompts) {
    start({sentence("I see a cat."), sentence("I see a cat.", 1)});
    EXPECT_FALSE(child.waitFor("I").worldBox().intersects(child.waitFor("see").worldBox()));
    EXPECT_FALSE(child.waitFor("I#2").worldBox().intersects(child.waitFor("see#2").worldBox()));
    placeWords(4);
    // Once placed, the last word takes its `wordsymbol` and gains the full stop. The second item
    // is of kind 1, has no prompts and keeps the bare "cat".
    EXPECT_TRUE(child.sees("4.mp3 > cat."));
    child.waitFor("right");
    EXPECT_FALSE(child.sees("underlines"));

    pressNext();
    child.wait(0.2);
    placeWords(4);
    EXPECT_TRUE(child.sees("4.mp3 > cat"));
}

TEST_F(Spelling, AWordTakesEitherOfTwoEqualLettersAndItsHintsFadeWithTheirGaps) {
    start({word("Book", "___k", 3)});
    EXPECT_EQ(shown("spellwordboard1.png"), 3);
    // The o goes in before the B, since letters need not be placed in the order of the word.
    placeLetters("oB");
    EXPECT_THAT(effects(), testing::ElementsAre(testing::EndsWith("whole.mp3"), "gamePublic/wrod/a_pub_zimu_w_b.mp3"));
    const Node& gap = *child.waitFor("spellwordboardline1.png > B").parent();
    EXPECT_EQ(gap.opacity(), 0);
    EXPECT_LT(middleOf(child.waitFor(board('B'))).distanceTo(middleOf(gap)), 0.01);

    // The front-most one is that of the later gap.
    const std::vector<Node*> twins = findAllShown(board('o'));
    // One of the two is in its gap already. Tapping both fills the other gap whichever it is, and
    // the repeated tap must leave the wrong count at 0.
    for (const Node* twin : twins) {
        child.tap(*twin);
        child.wait(0.45);
    }
    child.waitFor("nextYellow.png", 3);
    EXPECT_THAT(finishRun(), AllOf(Stars(1), WrongCounts("0")));
}

TEST_F(Spelling, ASingleGapHasADecoyWhoseLateTapLeavesThePictureWorking) {
    start({word("cat", "c_t")});
    EXPECT_FALSE(child.sees("spellwordboardline1.png > a"));
    const std::vector<Node*> boards = findAllShown("spellwordboard1.png");
    // A single gap gets two boards, the fitting letter and one other, whereas the three gaps of
    // "Book" get just three.
    ASSERT_EQ(boards.size(), 2);
    EXPECT_NE(boards[0]->name(), "a");

    placeLetters("a");
    // The word is complete by now, so this tap on the decoy must not keep Next from turning
    // yellow.
    child.tap(*boards[0]);
    child.waitFor("nextYellow.png");
    EXPECT_EQ(shown("spellwordboard1.png") + shown("NOLACK"), 0);
    child.tap("cat_scene.png");
    // Three plays in all: when the item opens, when the word is complete and for this tap.
    EXPECT_EQ(timesPlayed("whole.mp3"), 3);
}

TEST_F(Spelling, TwoReadingsInARowEachGetTheirOwnAnswers) {
    // The scores are used up in order. 64 fails as a first try and 55 passes as a second, so the
    // first item ends with one wrong try; the three 10s use up the tries of the second item.
    host.willScore({64, 55, 10, 10, 10});
    start({sentence("a cat", 3), sentence("a dog", 3)});
    placeWords(2);
    startTry();
    EXPECT_EQ(host.last("sendMSG_InitRecordText").argument(), "a cat");
    EXPECT_EQ(host.last("setRecordMaxTime").argument<float>(), 2 * kClip);
    child.tap("cat_scene.png");
    EXPECT_EQ(timesPlayed("whole.mp3"), 1);
    EXPECT_FALSE(isNextYellow());
    startTry();
    child.waitFor("nextYellow.png");

    pressNext();
    child.wait(0.2);
    placeWords(2);
    for (int tries = 0; tries < 3; ++tries) startTry();
    waitForNextItem();
    EXPECT_THAT(finishRun(), AllOf(Stars(1), Records("a cat", "a dog"), WrongCounts("1", "3")));
}

TEST_F(Spelling, TheHintSignCutsTheWaitAfterAFailedWordShort) {
    constexpr float kLongClip = 5;
    host.everyClipLength = kLongClip;
    host.usualTake = kNoVoice;
    start({word("cat", "c_t", 5)});
    // `start` waited only 2.2 s, which is not enough for an opening clip of 5 s.
    child.wait(kLongClip);
    placeLetters("a");
    for (int tries = 1; tries <= 3; ++tries) {
        startTry();
        const Node& sign = child.waitFor("hintSign");
        // A tap 30 units off the sign's position must not count as a tap on it, so the recording
        // stays busy.
        child.tap(sign.position() - Vec2{0, 30});
        EXPECT_TRUE(session.recordingBusy);
        child.tap(sign);
        EXPECT_FALSE(session.recordingBusy);
        EXPECT_EQ(timesPlayed("wrong.mp3"), tries);
        if (tries == 3) child.tap("next");  // The record is not filed yet.
        // This is far shorter than the 5 s clip, so the next try can only start if the sign really
        // ended the wait. After the third failure the same time leads to the result screen.
        child.wait(1.1);
    }
    ASSERT_TRUE(child.sees(resultScreen));
    EXPECT_THAT(host.upload(), AllOf(Stars(0), WrongCounts("3")));
}

TEST_F(Spelling, AnUntappedHintSignGoesOutWithTheClip) {
    host.everyClipLength = 1;
    host.willScore({10, 90});
    start({word("cat", "c_t", 5)});
    placeLetters("a");
    startTry();
    child.waitFor("hintSign");
    // The sign lasts as long as the clip, here 1 s, and the page then takes the second try without
    // a tap on it.
    EXPECT_NEAR(child.waitUntil([&] { return !child.sees("hintSign"); }), 1, 0.05);
    startTry();
    child.waitFor("nextYellow.png");
    EXPECT_THAT(finishRun(), AllOf(Stars(1), WrongCounts("1")));
}

TEST_F(Spelling, AnItemWithNothingToPlaceCanBeLeft) {
    // The sentence has no words at all and the word has no gaps. An empty sentence still sets up,
    // unlike a word with empty content, which is among the bad items below.
    start({sentence(""), word("cat", "cat")});
    EXPECT_THAT(finishRun(), AllOf(Stars(0), Records()));
}

// Makes a "content" key of `count` equal entries, which replaces the content that `sentence` or
// `word` would derive from the text.
ValueMap contentOf(std::size_t count, const ValueMap& entry) { return {{"content", ValueList(count, entry)}}; }

class BadSpellingItem : public HomeworkRun, public testing::WithParamInterface<ValueMap> {};

// The expected source name comes from the item's style, so a "SpellWord" item must report
// QJSC_SpellWord.cpp.
TEST_P(BadSpellingItem, FailsTheSetUp) {
    open({GetParam()});
    expectErrorAndLeave("QJSC_" + GetParam().at("style").asString() + ".cpp", "init", "initView() error!");
}

// One word is too few for a sentence and thirteen, a to m, are too many. The entries made by
// `contentOf` also lack keys that the builders write: "wordsymbol" in the sentences and "lack" in
// the word.
INSTANTIATE_TEST_SUITE_P(Items, BadSpellingItem,
                         testing::Values(sentence("cat"), sentence("a b c d e f g h i j k l m"),
                                         without(sentence("a cat"), "kind"),
                                         sentence("a cat", 2, {{"image", "nowhere.png"}}),
                                         sentence("a cat", 2, contentOf(2, {{"word", ""}, {"audio", "a.mp3"}})),
                                         sentence("a a a a", 2, contentOf(4, {{"word", "a"}, {"audio", "a.mp3"}})),
                                         word("cat", ""), word("cat", "c_t", 1, {{"image", "nowhere.png"}}),
                                         word("a", "_", 1, contentOf(1, {{"word", "a"}}))));

}  // namespace
