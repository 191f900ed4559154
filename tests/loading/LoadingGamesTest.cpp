/*
 * Plays the two games that run on the loading screens, one with letters and one with words, by
 * tapping tiles as a child would. LoadingGame finds tiles by their text and judges the result from
 * the pictures shown and the sounds recorded; SpellGame reuses it with another loading type. What
 * a launch draws varies, so a test either relaunches until it sees the tile it needs or writes its
 * own data before launching.
 */
#include "loading/Tile.h"
#include "support/AppStage.h"

namespace zorbi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

class LoadingGame : public testing_support::AppStage {
protected:
    /// Starts again and again, at different times, until the game with that tile is drawn.
    void openUntil(const std::string& tileText) {
        // FAIL leaves just this helper, so the calling test runs on even when no attempt
        // succeeded.
        for (int attempt = 0; attempt < 100; ++attempt) {
            launch();
            if (child.sees("white.png > " + tileText)) return;
            child.frame();
        }
        FAIL() << "never drew " << tileText;
    }
    void useData(const std::string& type, const ValueMap& data) {
        session.setLoadingTypeAndPath(type, scratch.path() + "data");
        // The session's path begins with the scratch folder, while writePropertyList takes a path
        // inside it, so that prefix is cut off. The type has to be set first because that sets the
        // path read here.
        writePropertyList(session.loadingPath.substr(scratch.path().size()) + "loading.plist", data);
    }

    /// The tiles that show a text and are not yet found; the empty text gives the free ones.
    static std::vector<Tile*> tilesOf(const std::string& text) {
        std::vector<Tile*> tiles;
        for (Node* node : findAllShown("white.png")) {
            if (auto* tile = dynamic_cast<Tile*>(node); tile->text() == text && !tile->isFound()) tiles.push_back(tile);
        }
        return tiles;
    }
    void tapTiles(const std::vector<std::string>& texts) {
        // Each text is looked up afresh, so a repeated letter goes to a tile still unfound; with
        // none left, at(0) throws.
        for (const std::string& text : texts) child.tap(*tilesOf(text).at(0));
    }
    static std::size_t found() { return findAllShown("green.png").size(); }

    /// The notes sung so far.
    std::string melody() const {
        std::string notes;
        for (const std::string& name : effects()) {
            // The character before the first dot is the note: syllable3.mp3 adds 3.
            if (name.starts_with("gamePublic/syllableAudio/syllable")) notes += name[name.find('.') - 1];
        }
        return notes;
    }
};

TEST_F(LoadingGame, LettersAreFoundInOrderEachTileSoundsItsPlaceAndANewWordFollows) {
    openUntil("C");
    // T is tapped before its turn: it sounds, but only C counts, and tapping the found C again
    // adds nothing.
    for (const char* text : {"", "T", "C"}) {
        const Tile& tile = *tilesOf(text).at(0);
        child.tap(tile);
        EXPECT_EQ(effects().back(), fmt::format("gamePublic/audio/tonality{}.mp3", tile.tag()));
    }
    child.tap("C");
    EXPECT_EQ(found(), 1);

    tapTiles({"A", "T"});
    sounds.clear();
    tapTiles({""});
    child.tap(percent(50, 90));
    EXPECT_THAT(effects(), IsEmpty());
    EXPECT_NEAR(child.waitUntil([] { return found() == 0; }), 0.5, 0.02);
    tapTiles({""});
    EXPECT_THAT(effects(), SizeIs(1));
}

TEST_F(LoadingGame, TheMelodyRunsOnThroughEveryWordOfEachCycle) {
    useData("Music", {{"musicScore", "12345"}, {"word", ValueList{"CAT", "DOG"}}});
    launch();
    tapTiles({""});
    EXPECT_THAT(effects(), ElementsAre(MatchesRegex(".*/tonality[1-9].mp3")));

    std::vector<std::string> words;
    // The 0.6 s outlasts the 0.5 s before a new word. Four words of three letters sing 12 notes,
    // so the five-note score goes round as 12345 12345 12.
    for (int game = 0; game < 4; ++game, child.wait(0.6)) {
        words.emplace_back(child.sees("C") ? "CAT" : "DOG");
        tapTiles(utf8::split(words.back()));
    }
    EXPECT_EQ(melody(), "123451234512");
    EXPECT_NE(words[0], words[1]);
    EXPECT_NE(words[2], words[3]);
}

TEST_F(LoadingGame, EitherOfTwoEqualLettersSingsTheExpectedNote) {
    useData("Music", {{"musicScore", "1234"}, {"word", ValueList{"BOOK"}}});
    for (const std::size_t first : {0, 1}) {
        sounds.clear();
        launch();
        tapTiles({"B"});
        // The tile is kept because tilesOf drops it once found. B sings 1 and this O sings 2; its
        // second tap sings 3, the note now expected, but finds nothing; the other O then sings 3
        // and K sings 4.
        const Tile& tile = *tilesOf("O").at(first);
        child.tap(tile);
        child.tap(tile);
        EXPECT_EQ(found(), 2);
        tapTiles({"O", "K"});
        EXPECT_EQ(found(), 4);
        EXPECT_EQ(melody(), "12334");
    }
}

class SpellGame : public LoadingGame {
protected:
    SpellGame() { session.setLoadingTypeAndPath("Spell", "res/loading-data"); }
};

TEST_F(SpellGame, TheChildAsksInOrderAndTheRobotRepliesForGood) {
    openUntil("name");
    // "is" comes before its turn, so it is neither found nor clicked; the four clicks belong to
    // the ordered taps.
    tapTiles({"is", ""});
    EXPECT_EQ(found(), 0);
    tapTiles({"What", "is", "your", "name"});
    EXPECT_EQ(timesPlayed("click.mp3"), 4);

    EXPECT_NEAR(child.waitUntil([&] { return child.sees("My name is Zorbi!"); }), 0.3, 0.02);
    child.wait(5);
    EXPECT_EQ(child.waitFor("joy.png").opacity(), 255);
    tapTiles({""});
    EXPECT_FALSE(child.sees("circle.png") || child.sees("greenborder.png"));
}

TEST_F(SpellGame, AShortAnswerShowsAfterASecondUnlessTheChildGoesOn) {
    openUntil("Yes");
    tapTiles({"Yes", "No"});
    EXPECT_NEAR(child.waitUntil([&] { return child.sees("Yes!"); }), 1.05, 0.04);

    openUntil("Yes");
    tapTiles({"Yes"});
    // Going on at 0.9 s, before the short answer is due, calls it off. "don't" is not the next
    // word, so the question stays until "do" completes the sentence.
    child.wait(0.9);
    tapTiles({"I", "don't"});
    child.wait(3);
    EXPECT_TRUE(child.sees("Do you like cats?"));
    tapTiles({"do"});
    EXPECT_NEAR(child.waitUntil([&] { return child.sees("Yes, I do."); }), 0.35, 0.04);
}

TEST_F(SpellGame, ALongReplyStaysOnTheBoard) {
    const std::string reply = "I am very well today, thank you so much for asking!";
    const ValueMap game{{"faceFirst", "none.png"},
                        {"qArray", ValueList{"Hi"}},
                        {"answer", ValueList{Value(ValueList{reply, "none.png"})}}};
    useData("Spell", {{"userAsk", ValueList{game}}});
    openUntil("Hi");
    tapTiles({"Hi"});
    EXPECT_LT(child.waitFor(reply).worldBox().width, child.waitFor("screen.png").worldBox().width);
}

}  // namespace
}  // namespace zorbi
