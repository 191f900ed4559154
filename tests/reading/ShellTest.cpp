/*
 * Opens three games from JSON strings, with the pictures that a case supplies, and checks what
 * surrounds them: the notice shown when the data is refused, and the ways out. GameStage does the
 * set-up; a test calls open, acts through child, then compares the outcomes and the engine's
 * state. The cases of a loop share one fixture, so the outcomes have to start afresh with each
 * open.
 */
#include "reading/GameStage.h"
#include "reading/selectAndSpeak.h"

namespace {

using namespace testing_support;
using namespace zorbi;
using namespace zorbi::gameId;
using testing::ElementsAre;

using GameShell = GameStage;

TEST_F(GameShell, DataThatCannotBePlayedGivesTheNoticeWhoseButtonLeavesOnce) {
    // Only a.png, b.png and c.png are supplied, so the "gone" names stand for well-formed data
    // whose pictures are absent. Three memory cards are refused although all three pictures exist;
    // the last test plays with four.
    const std::pair<int, std::string> cases[] = {
        {kPictureQuiz, ""},
        {kPictureQuiz, R"(["q1"])"},
        {kPictureQuiz, R"({"q1": "a.png"})"},
        {kPictureQuiz, R"({"q1": ["q", "r", "a", "b", "c", "a.png"]})"},
        {kPictureQuiz, R"({"q1": ["q", "r", "a", 2, "c", "a.png", "Text"]})"},
        {kPictureQuiz, R"({"q1": ["q", "r", "a", "b", "c", "gone.png", "Text"]})"},
        {kDragAndSpeak, R"({"a.png": 1})"},
        {kDragAndSpeak, R"(["a.png"])"},
        {kDragAndSpeak, R"(["a.png", 5, null])"},
        {kDragAndSpeak, R"(["gone.png", "a.png"])"},
        {kDragAndSpeak, std::string(200'000, '[') + std::string(200'000, ']')},
        {kMemoryCards, R"(["a.png", "b.png", )"},
        {kMemoryCards, R"(["a.png", "b.png", "c.png"])"},
        {kMemoryCards, R"(["a.png", "gone1.png", "gone2.png", "gone3.png"])"},
    };
    for (const auto& [game, json] : cases) {
        // The nested arrays come to 400,000 characters, hence the cut.
        SCOPED_TRACE(json.substr(0, 80));
        open(game, json, {"a.png", "b.png", "c.png"});
        ASSERT_TRUE(child.sees("notice"));
        EXPECT_EQ(selectAndSpeak::_shareSelectAndSpeak(), nullptr);
        EXPECT_FALSE(host.isBack());

        child.tap("back");
        child.tap("back");
        EXPECT_THAT(outcomes(), ElementsAre(kLeft));
    }
}

TEST_F(GameShell, TheNoticeShowsTheHintOrNothing) {
    // A hint of the wrong type, here a list, counts as no hint and leaves the label empty.
    const std::pair<ValueMap, std::string> cases[] = {
        {{{"hint", "Not ready"}}, "Not ready"}, {{}, ""}, {{{"hint", ValueList{}}}, ""}};
    for (const auto& [table, text] : cases) {
        writePropertyList("gamePublic/ch_utf8.xml", table);
        open(kPictureQuiz, "", {});
        EXPECT_EQ(dynamic_cast<Label&>(child.waitFor("notice")).text(), text);
    }
}

TEST_F(GameShell, EveryGameIsLandscapeAndLeavesByButtonOrKeyWithoutEndingTheEngine) {
    const std::string items = R"(["a.png", "b.png", "c.png", "d.png"])";
    const std::pair<int, std::string> games[] = {
        {kPictureQuiz, R"({"q1": ["q", "r", "a", "b", "c", "a.png", "Text"]})"},
        {kDragAndSpeak, items},
        {kMemoryCards, items}};
    for (const auto& [game, json] : games) {
        SCOPED_TRACE(game);
        open(game, json, {"a.png", "b.png", "c.png", "d.png"}, kNarrow);
        ASSERT_FALSE(child.sees("notice"));
        EXPECT_EQ(visibleSize().height, 1280);
        EXPECT_NEAR(child.waitFor("back").scale(), 0.889, 0.001);

        // Another key is released first, and the outcomes after the taps must hold the button's
        // alone.
        Director::get().releaseKey(kBackKey + 1);
        child.tap("back");
        child.tap("back");
        EXPECT_THAT(outcomes(), ElementsAre(kLeft));
        // The key still reports after the button has left, so it adds a second kLeft where the
        // second tap added none.
        child.back();
        EXPECT_THAT(outcomes(), ElementsAre(kLeft, kLeft));
        EXPECT_TRUE(Director::get().isRunning());
    }
}

}  // namespace
