/*
 * Plays the quiz that reads a question and three answer boards aloud and then takes a tap on one
 * of them. The fixture writes the questions as JSON, waits until the boards have been read and
 * taps the right word, so a test can move quickly to the question it is about. The tests cover the
 * timing, wrong taps, the end of the game, going back, a missing question and the layout of long
 * texts.
 */
#include "reading/GameStage.h"

namespace {

using namespace testing_support;
using namespace zorbi;
using testing::ElementsAre;

class PictureQuiz : public GameStage {
public:
    /// Questions whose right answer is "dog".
    void openQuestions(int count, const std::string& text = "Who is it?", const std::string& third = "pig") {
        std::string json;
        for (int i = 1; i <= count; ++i) {
            json += fmt::format(R"(,"q{}": ["ask.mp3", "yes.mp3", "cat.mp3", "dog.wav", "{}", "dog.png", "{}"])", i,
                                third, text);
        }
        // Each entry starts with a comma and substr drops the first one, so count must be at least
        // 1: on an empty string substr(1) throws.
        open(gameId::kPictureQuiz, "{" + json.substr(1) + "}", {"dog.png"});
    }

    void waitForTheWords() {
        timeUntilPlayed("selectin.mp3");
        // The three words start about 0.8, 1.65 and 2.5 s after this sound, so all of them have
        // begun by the time of the tap.
        child.wait(3);
    }

    void answerRightly(int questions) {
        for (int i = 0; i < questions; ++i) {
            waitForTheWords();
            // The helper returns right after the last tap, while the praise is still to come; the
            // tests of the ending count from there.
            child.tap("dog");
        }
    }

    std::string wordOn(int board) {
        const auto& parts = child.waitFor(fmt::format("answer{}", board)).children();
        return dynamic_cast<Label&>(*parts.at(1)).text();
    }
};

TEST_F(PictureQuiz, ReadsTheQuestionAndTheBoardsFromTheTopBeforeItTakesATap) {
    host.clipLengths["ask.mp3"] = 2;
    scratch.write(folderOf(gameId::kPictureQuiz) + "ask.mp3", "");
    openQuestions(1);
    const double start = child.now();
    EXPECT_NEAR(timeUntilPlayed("/ask.mp3"), 1.1, kSlack);
    timeUntilPlayed("selectin.mp3");
    child.wait(0.7);
    EXPECT_NEAR(timeUntilPlayed(wordOn(1) + ".mp3"), 0.1, kSlack);
    EXPECT_NEAR(timeUntilPlayed(wordOn(2) + ".mp3"), 0.85, kSlack);
    EXPECT_NEAR(timeUntilPlayed(wordOn(3) + ".mp3"), 0.85, kSlack);
    EXPECT_THAT((std::array{wordOn(1), wordOn(2), wordOn(3)}), testing::UnorderedElementsAre("cat", "dog", "pig"));

    child.tapUntil("dog", [this] { return child.sees("board2.png"); });
    // The 2 s question, 2.7 s of fixed steps and 0.85 s for each of two further words make 6.4 s
    // before a tap counts.
    EXPECT_NEAR(child.now() - start, 2 + 2.7 + 2 * 0.85, kSlack);
    EXPECT_NEAR(timeUntilPlayed("/yes.mp3"), 0.9, kSlack);
    EXPECT_TRUE(child.sees("right.png"));
    EXPECT_NEAR(timeUntilPlayed("qout.mp3"), 1.5, kSlack);
}

TEST_F(PictureQuiz, AWrongBoardIsMarkedAndDeadUntilTheNextQuestion) {
    openQuestions(2);
    waitForTheWords();
    child.tap("cat");
    child.tap("dog");
    child.wait(0.35);
    EXPECT_TRUE(child.sees("wrong.png"));
    EXPECT_FALSE(child.sees("board2.png")) << "no tap counts while a board rocks";

    // The marked board must stay silent, as wrong.mp3 is counted just once below.
    child.tap("cat");
    child.tap(Vec2{5, 5});
    child.tap("dog");
    EXPECT_TRUE(child.sees("board2.png"));

    waitForTheWords();
    EXPECT_EQ(timesPlayed("wrong.mp3"), 1);
    for (const char* gone : {"wrong.png", "right.png", "board2.png"}) EXPECT_FALSE(child.sees(gone)) << gone;
}

TEST_F(PictureQuiz, FinishesAfterTheFourthQuestionAndThenCannotBeLeft) {
    openQuestions(5);
    answerRightly(4);
    // The praise starts after 0.9 s, the question leaves 1.5 s later and the host is told after
    // another 0.2 s, 2.6 s in all.
    EXPECT_NEAR(waitForHost(), 0.9 + 1.5 + 0.2, kSlack);
    child.back();
    child.wait(10);
    EXPECT_THAT(outcomes(), ElementsAre(kFinished));
}

TEST_F(PictureQuiz, LeavingDuringTheLastPraiseIsNotFollowedByFinished) {
    openQuestions(4);
    answerRightly(4);
    // Back comes well before the finish is due, and the long wait shows that no second outcome
    // follows.
    child.back();
    child.wait(10);
    EXPECT_THAT(outcomes(), ElementsAre(kLeft));
}

TEST_F(PictureQuiz, AMissingLaterQuestionIsAnError) {
    openQuestions(1);
    // The only question is answered, so the error arises when the game looks for the second.
    answerRightly(1);
    waitForHost();
    EXPECT_EQ(errorBox(), folderOf(gameId::kPictureQuiz) + " not found");
    EXPECT_THAT(outcomes(), ElementsAre(kLeft));
}

TEST_F(PictureQuiz, LongTextsShrinkAndEveryBoardTakesTheWidestAnswer) {
    const std::string question(90, 'Q');
    const std::string answer(40, 'w');
    openQuestions(1, question, answer);
    waitForTheWords();
    EXPECT_NEAR(child.waitFor(question).worldBox().width, 1543, 0.1);
    EXPECT_NEAR(child.waitFor(answer).worldBox().width, 830, 0.1);

    const Rect board = child.waitFor("answer2 > board.png").worldBox();
    const Rect picture = child.waitFor("picture").worldBox();
    EXPECT_NEAR(board.width, 930, 0.1);
    // The gaps to the left of the picture, between picture and board, and to the right of the
    // board are all equal.
    EXPECT_NEAR(board.x - picture.right(), picture.x, 0.1);
    EXPECT_NEAR(visibleSize().width - board.right(), picture.x, 0.1);
}

}  // namespace
