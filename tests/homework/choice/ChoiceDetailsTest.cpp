/*
 * Runs the choice questions through edge cases of their data, timing and layout. Most tests build
 * an item with choiceItem(), overriding single keys, open it, tap boards by name or as "right" and
 * "wrong", and read the result from the sounds heard, the nodes shown or the upload. Taps count
 * only after the page has settled, so tests either wait for that or repeat a tap until the next
 * button turns yellow. Where several kinds share a rule, one list holds an item of each and the
 * test walks through it.
 */
#include <cmath>
#include <set>

#include "homework/StyleTable.h"
#include "homework/choice/ChoiceRun.h"
#include "homework/choice/OptionBoard.h"

namespace {

using namespace zorbi;
using namespace testing_support;
using testing::AllOf;

TEST_F(ChoiceRun, DataWithoutARightOptionGoesOnAfterTheUsualTime) {
    // The right word is cut off with the fourth.
    openSettled(choiceItem("LookListenSelectWord", {{"text", ValueList{"dog", "pig", "frog", "cat"}}}));
    EXPECT_EQ(findAllShown("wrong").size(), 3U);
    // Keeps the question alive so that hasBeenLeft() can be read after the page has gone.
    const Ref<QJ_HWBaseLayer> question(&page());
    for (int tries = 0; tries < 3; ++tries) {
        // A tap too soon after the last one would not count, and three counted wrong tries are
        // needed here.
        child.wait(kSettle);
        child.tap("dog");
    }
    // No right board exists that could be revealed, yet the page still leaves 4 s after the third
    // wrong tap.
    EXPECT_NEAR(child.waitUntil([&] { return question->hasBeenLeft(); }), 4, kFrames);
    EXPECT_THAT(finishRun(), AllOf(Stars(0), WrongCounts("3")));
}

TEST_F(ChoiceRun, NextDuringTheRevealNeitherSkipsNorTakesTheNextItemsRecord) {
    openSettled(choiceItem("LookPicWordFill"));
    for (int tries = 0; tries < 3; ++tries) {
        child.wait(kSettle);
        child.tap("dog");
    }
    // Falls inside the 4 s between the third wrong tap and the automatic move, so that move is
    // still pending when next is pressed.
    child.wait(1.8);
    pressNext();
    child.waitFor("nextYellow.png");
    // The question left by hand has no record. The item after it keeps its own count of 0 and is
    // not skipped by the pending move.
    EXPECT_THAT(finishRun(), AllOf(Records("after"), WrongCounts("0")));
}

TEST_F(ChoiceRun, BoardWithoutItsPictureIsSilentAndStillAnAnswer) {
    // The right option is the one whose picture cannot be loaded. Its board must stay tappable and
    // earn the star, but its clip dog.mp3 is not played.
    const ValueList content{ValueMap{{"image", "gone.png"}, {"audio", "dog.mp3"}},
                            ValueMap{{"image", "cat.png"}, {"audio", "cat.mp3"}}};
    std::vector<ValueMap> items;
    for (const char* style : {"ListenSelectPicture", "LookWordSelectPicture", "ListenLookActionSelect"}) {
        items.push_back(choiceItem(style, {{"topic_id", style}, {"content", content}, {"rightimage", "gone.png"}}));
    }
    open(items);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Repeats the tap because the moment from which taps count differs between the kinds.
        child.tapUntil("right", [this] { return isNextYellow(); });
        pressNext();
    }
    EXPECT_EQ(timesPlayed("dog.mp3"), 0);
    EXPECT_THAT(host.upload(), Stars(3));
}

TEST_F(ChoiceRun, WithoutQuestionAudioThereIsNoHeadsetAndTapsCountAtOnce) {
    // A text where the list of clips belongs is treated as no clips, so nothing delays the taps
    // beyond 0.1 s.
    open({choiceItem("ListenSelectPicture", {{"audio", "no list"}, {"play", false}, {"showword", false}})});
    EXPECT_NEAR(secondsUntilTapsCount(), 0.1, kFrames);
    EXPECT_FALSE(child.sees("headset"));
    EXPECT_FALSE(child.sees("It is a ___."));
    EXPECT_EQ(heard(), "");
}

TEST_F(ChoiceRun, QuestionWithoutOptionsCanBeLeftWithNext) {
    openSettled(choiceItem("ListenSelectWord", {{"text", ValueList{}}}));
    EXPECT_THAT(finishRun(), Records());
}

TEST_F(ChoiceRun, RightAudioCanBeSwitchedOff) {
    const ValueMap off{{"play", false}, {"isRight", false}, {"isAuto", false}};
    open({choiceItem("ListenSelectWord", off), choiceItem("LookWordSelectWord", off)});
    for (int i = 0; i < 2; ++i) {
        child.tapUntil("cat", [this] { return isNextYellow(); });
        pressNext();
    }
    // Both clips belong to the first question. The second one is not read out, and neither right
    // answer is spoken.
    EXPECT_EQ(heard(), "music first.mp3, music second.mp3");
    EXPECT_THAT(host.upload(), Stars(2));
}

TEST_F(ChoiceRun, QuestionIsReadOutWhileItSlidesInAndIsNotCutOff) {
    open({listening("before"), choiceItem("LookWordSelectWord")});
    child.waitFor("nextYellow.png");
    ASSERT_TRUE(triesNext());
    // Read right after next is pressed, so the clip has started with the slide and not after it.
    EXPECT_THAT(sounds.back().name, testing::EndsWith("label.mp3"));
    child.wait(0.6);
    // Measured from the press: 1 s of clip and the pauses of 0.2, 0.5 and 0.1 s make 1.8 s. If the
    // reading began after the slide or started again, it would take longer.
    EXPECT_NEAR(secondsUntilTapsCount() + 0.6, 1 + 0.2 + 0.5 + 0.1, kFrames);
}

TEST_F(ChoiceRun, OnlyARightTapBringsTheSecondScene) {
    openSettled(choiceItem("ListenLookActionSelect", {{"audio", ValueList{}}}));
    child.tap("dog.png");
    child.wait(kSettle);
    EXPECT_FALSE(child.sees("park.png"));
    child.tap("cat.png");
    // The first picture of the item's images appears, and the second one stays away.
    EXPECT_TRUE(child.sees("park.png"));
    EXPECT_FALSE(child.sees("home.png"));

    const ValueMap oneScene = choiceItem("ListenLookActionSelect", {{"images", ValueList{"home.png"}}});
    // One picture is too few for this kind, so creation gives nothing instead of a page.
    EXPECT_FALSE(findPageKind("ListenLookActionSelect")->create(oneScene, 0));
}

TEST_F(ChoiceRun, DraggingALongPassageScrollsItWithoutPlayingIt) {
    std::string passage;
    // Repeated until the passage is higher than its view, as otherwise there would be nothing to
    // scroll.
    for (int i = 0; i < 40; ++i) passage += "I have a little cat. ";
    openSettled(choiceItem("LookWordFill", {{"sectiontext", passage}}));
    // The scroll view is found through its bar, which is its direct child. The reference cast
    // below throws if that ever changes.
    const auto* view = child.waitFor("progress3.png").parent();
    const Vec2 middle = middleOf(*view);

    child.drag({middle, middle + Vec2{0, 150}});
    EXPECT_GT(dynamic_cast<const ScrollView&>(*view).offset(), 50);
    EXPECT_EQ(heard(), "");
    // Moving 40 sideways but only 9 upwards still counts as a tap and plays the passage.
    child.drag({middle, middle + Vec2{40, 9}});
    EXPECT_EQ(heard(), "music passage.mp3");
}

TEST_F(ChoiceRun, NarrowScreenShrinksTheBoardsButKeepsTheirSlots) {
    openDisplay(kTallPhone);
    openSettled(choiceItem("ListenSelectWord", {{"text", ValueList{"cat", "dog", "pig"}}}));
    std::vector<float> heights;
    for (const char* word : {"cat", "dog", "pig"}) {
        const Node& board = *child.waitFor(word).parent();
        EXPECT_FLOAT_EQ(board.scale(), 1.6F);
        heights.push_back(board.y() / visibleSize().height * 100);
    }
    // The slots are 15 percent of the height apart. The words land on them in any order, so the
    // heights are compared without order.
    EXPECT_THAT(heights, testing::UnorderedPointwise(testing::FloatNear(1), {72, 57, 42}));
}

TEST_F(ChoiceRun, AnswerDoesNotAlwaysLandOnTheSameSlot) {
    std::set<float> places;
    // Twelve copies make a chance failure rare: with two equally likely slots, all twelve would
    // agree in about 1 of 2048 runs.
    open(std::vector(12, choiceItem("LookPicWordFill")));
    for (int i = 0; i < 12; ++i) {
        places.insert(child.waitFor("right").y());
        pressNext();
    }
    // Also shows that a slot has exactly the same height on every page, since the set compares the
    // floats without tolerance.
    EXPECT_EQ(places.size(), 2U);
}

/// Letters that are within half a point of that width on a board.
std::string textOfWidth(float width) {
    // Must use the style of the boards, or the measured width would not be the width on a board.
    const auto label = Label::create("", choiceTextStyle(Align::Centre));
    for (std::size_t wide = 5; wide < 10; ++wide) {
        for (std::size_t narrow = 0; narrow < 12; ++narrow) {
            for (std::size_t marks = 0; marks < 8; ++marks) {
                // Wide, narrow and very narrow characters act as coarse, medium and fine steps
                // towards the wanted width.
                label->setText(std::string(wide, 'm') + std::string(narrow, 'i') + std::string(marks, '\''));
                if (std::abs(label->width() - width) < 0.5F) return label->text();
            }
        }
    }
    // With another font or size the ranges above may no longer reach the width; failing here is
    // clearer than a wrong board later.
    throw std::runtime_error("no text is that wide");
}

TEST_F(ChoiceRun, TextJustPastTheLimitGetsTheWideBoard) {
    const std::pair<const char*, float> limits[] = {{"ListenSelectWord", 440},
                                                    {"LookListenSelectWord", 440},
                                                    {"ListenLookFill", 440},
                                                    {"LookPicWordFill", 440},
                                                    {"LookWordFill", 485}};
    std::vector<ValueMap> items;
    for (const auto& [style, limit] : limits) {
        // Aiming half a point below and above, with an error of less than half a point, keeps the
        // texts on their sides: for 440 they lie between 439 and 440 and between 440 and 441.
        const std::string fits = textOfWidth(limit - 0.5F);
        items.push_back(choiceItem(style, {{"text", ValueList{fits, textOfWidth(limit + 0.5F)}}, {"right", fits}}));
    }
    open(items);
    for (const auto& [style, limit] : limits) {
        EXPECT_LT(child.waitFor("right").width(), child.waitFor("wrong").width()) << style;
        pressNext();
    }
}

TEST_F(ChoiceRun, KindsDifferInWhatAPassWithoutClipsSilences) {
    // Returns the kinds of sound events in the pass that follows a wrong tap, then moves on. Each
    // call uses up one item, so the calls must keep the order of the list.
    const auto stopsAfterAWrongTap = [this] {
        child.wait(kSettle);
        child.tap("wrong");
        // Drops the sounds of the tap itself, so that only the new pass is collected.
        sounds.clear();
        child.wait(kSettle);
        std::set<audio::Event::Kind> events;
        for (const Sound& sound : sounds) events.insert(sound.kind);
        pressNext();
        return events;
    };
    const ValueMap silent{{"audio", ValueList{}}};
    open({choiceItem("ListenSelectPicture", silent), choiceItem("ListenSelectWord", silent),
          choiceItem("LookListenSelectWord", silent)});
    using enum audio::Event::Kind;
    // The picture kind leaves the sound alone, the word kind stops the music, and the third kind
    // stops the effects as well.
    EXPECT_THAT(stopsAfterAWrongTap(), testing::IsEmpty());
    EXPECT_THAT(stopsAfterAWrongTap(), testing::ElementsAre(StopMusic));
    EXPECT_THAT(stopsAfterAWrongTap(), testing::UnorderedElementsAre(StopMusic, StopEffects));
}

TEST_F(ChoiceRun, OnlyListenSelectWordStartsTheHeadsetAgainWithEveryClip) {
    open({choiceItem("ListenSelectWord"), choiceItem("ListenSelectPicture")});
    // The four frames take 0.8 s, so 1.1 s into a pass the second one shows.
    for (const char* frame : {"headset_l1.png", "headset_l2.png"}) {
        sounds.clear();
        child.waitUntil([this] { return timesPlayed("second.mp3") == 1; });
        // When the headset restarts with the clip, 0.1 s shows its first frame. Running on from
        // the first clip, it is 0.3 s into its second round and shows the second frame.
        child.wait(0.1);
        EXPECT_TRUE(child.sees(frame)) << frame;
        // Now 0.5 s into the restarted round or 0.7 s into the other, so both are past the first
        // frame. This proves that the frames really move.
        child.wait(0.4);
        EXPECT_FALSE(child.sees("headset_l1.png"));
        pressNext();
    }
}

TEST_F(ChoiceRun, BoardFollowsTheLengthOfItsText) {
    // The texts have 16 and 17 characters, the last length for the word board and the first for
    // the sentence board.
    openSettled(choiceItem("LookWordSelectWord", {{"text", ValueList{"sixteen letters.", "seventeen letters"}}}));
    EXPECT_TRUE(child.sees("selectwordboard.png > sixteen letters."));
    EXPECT_TRUE(child.sees("sentenceboard.png > seventeen letters"));

    const OptionBoard narrow = fittedWordBoard({"cat"}, BoardWidth::Word);
    const OptionBoard full = fittedWordBoard(
        {"My little cat likes to sleep in the sun all day, and at night she runs around the house."}, BoardWidth::Word);
    EXPECT_GT(full.board->width(), narrow.board->width());
    EXPECT_FLOAT_EQ(full.board->height(), 99);
    // The highlight must cover the grown board and not the size it started with.
    EXPECT_EQ(full.highlight->boundingBox(), Rect::of(full.board->size()));
    // The long text is kept within the board's height of 99 instead of making the board higher.
    EXPECT_LE(full.board->child(2)->scaledSize().height, full.board->height());
}

}  // namespace
