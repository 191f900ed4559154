/*
 * Plays songs with timed captions and checks how the captions move, which balls their keywords
 * bring, what taps do, and which errors bad items end in. song() wraps a list of lines into an
 * item, and waitUntilClock takes the child to a moment in song time, so the tests can use the same
 * times as their captions. Time runs forward, so the waits within a test have to come in rising
 * order.
 */
#include "support/HomeworkRun.h"

namespace {

using namespace testing_support;
using namespace engine;
using testing::AllOf;

// The song begins this long after the start of the run, so second 1 of the song is 1.2 on the
// child's clock.
constexpr double kStart = 0.2;
constexpr const char* kAgain = "tryAgain.png";

Value line(double start, const std::string& caption, const std::string& keyword = "null") {
    return ValueMap{{"beganTime", start}, {"continueTime", -1}, {"caption", caption}, {"keyword", keyword}};
}

ValueMap song(const ValueList& lines, ValueMap item = {}) {
    item.insert(
        {{"style", "Song"}, {"topic_id", "song"}, {"mName", "song_friends.mp3"}, {"mTime", "4"}, {"mInfo", lines}});
    return item;
}

class SongPage : public HomeworkRun {
protected:
    void waitUntilClock(double seconds) { child.wait(kStart + seconds - child.now()); }
    // This is the live list of children and also holds the bursts, so a test that needs a ball for
    // longer keeps its own Ref to it.
    const std::vector<Ref<Node>>& balls() { return child.waitFor("balls").children(); }
    static std::string pictureOf(const Node* sprite) { return dynamic_cast<const Sprite&>(*sprite).frame().name; }
};

TEST_F(SongPage, ACaptionTakesItsColourAndReachesTheMiddleAsItsTimeIsUp) {
    const std::string wide(60, 'w');
    open({song({line(1, "one"), line(2, wide), line(3, "three")})});
    waitUntilClock(1);
    const Node& one = child.waitFor("one");
    EXPECT_NEAR(one.worldBox().x, 540 + one.width() / 2 + 20, 10);
    EXPECT_EQ(one.color(), kWhite);

    // A duration of -1 lasts until the next caption, so "one" runs from 1 to 2 and should now be
    // in the middle, at 540.
    waitUntilClock(2);
    EXPECT_NEAR(middleOf(one).x, 540, 5);
    EXPECT_EQ(one.color(), (Color{116, 63, 31}));

    waitUntilClock(3.1);
    EXPECT_EQ(one.color(), kWhite);
    // The last caption has no next one to last until, and it stands in the middle 0.1 seconds
    // after its start.
    EXPECT_NEAR(middleOf(child.waitFor("three")).x, 540, 0.1);
    EXPECT_NEAR(child.waitFor(wide).worldBox().width, 796, 0.1);
    EXPECT_THAT(balls(), testing::IsEmpty());
}

TEST_F(SongPage, KeywordsChooseTheBallsWhichFlyUpAndAreSweptAway) {
    const std::string wide(20, 'w');
    open({song({line(0, "a", "song_cat.png"), line(0, "b", "blue.color"), line(0, "c", wide), line(0, "d", "two"),
                line(0, "e", ""), line(0, "f", "three"), line(0, "g", "four")},
               {{"mTime", 9}})});
    waitUntilClock(1.5);
    std::vector<std::string> pictures;
    for (const auto& ball : balls()) {
        pictures.push_back(pictureOf(ball).substr(std::string("gamePublic/game/songs/songs_").size()));
        EXPECT_THAT(ball->y(), AllOf(testing::Gt(600), testing::Lt(1700)));
    }
    // Seven lines give six balls, because the empty keyword brings none. A picture gets a white
    // ball and blue.color a blue one, while words take red, green and orange in turn and then red
    // again.
    ASSERT_THAT(pictures, testing::ElementsAre("whiteBall.png", "blueBall.png", "redBall.png", "greenBall.png",
                                               "orangeBall.png", "redBall.png"));
    EXPECT_EQ(pictureOf(balls()[0]->children().at(0)), "res/kind2/pets/song_cat.png");
    EXPECT_NEAR(balls()[2]->children().at(0)->scaledSize().width, 265, 0.1);

    waitUntilClock(6);
    EXPECT_EQ(balls().size(), 2U);
}

TEST_F(SongPage, ATapBurstsEveryBallUnderItOnceTheyAreUp) {
    open({song({line(0, "a", "one"), line(0, "b", "two")})});
    waitUntilClock(0.1);
    const Ref<Node> first = balls().at(0);
    const Ref<Node> second = balls().at(1);
    // After 0.1 seconds the balls are not up yet, so the tap adds no burst and the count stays at
    // two.
    child.tap(*first);
    ASSERT_EQ(balls().size(), 2U);

    waitUntilClock(1);
    const Vec2 place = first->position();
    // Puts the second ball close enough to the first for one tap to hit both.
    second->setPosition(place + Vec2{100, 0});
    child.tap(place);
    child.wait(0.1);
    EXPECT_EQ(first->position(), place);
    EXPECT_EQ(balls().size(), 4U) << "each ball has its burst";
    child.wait(1.2);
    EXPECT_FALSE(first->isVisible() || second->isVisible());
    // The bursts are gone after 1.2 seconds, while the balls remain in the list, invisible.
    EXPECT_EQ(balls().size(), 2U);
}

TEST_F(SongPage, ListeningAgainStartsAtOnceAndEarnsNoSecondStar) {
    open({song({line(1, "one", "cat")})});
    EXPECT_NEAR(child.waitUntil([&] { return child.sees(kAgain); }), kStart + 4, 0.05);
    EXPECT_FALSE(audio::isMusicPlaying());
    child.tap(kAgain);
    // The button can be seen but does not work yet; 0.3 seconds later the same tap starts the
    // song.
    EXPECT_EQ(timesPlayed("song_friends.mp3"), 1) << "the button is still coming in";
    child.wait(0.3);
    EXPECT_TRUE(isNextYellow());

    child.tap(kAgain);
    EXPECT_EQ(timesPlayed("song_friends.mp3"), 2);
    EXPECT_THAT(balls(), testing::IsEmpty());
    // Four seconds from the tap itself, without the kStart that comes before the first hearing.
    EXPECT_NEAR(child.waitUntil([&] { return child.sees(kAgain); }), 4, 0.05);
    EXPECT_EQ(balls().size(), 1U);
    child.wait(1);
    EXPECT_THAT(finishRun(), AllOf(Stars(1), Records("song"), WrongCounts("0")));
}

TEST_F(SongPage, ATapOnTheButtonWhileItFadesInKeepsTheStar) {
    open({song({line(3, "one", "cat")})});
    // The end of this burst lets touches through during the fade.
    waitUntilClock(3.85);
    child.tap(*balls().at(0));
    waitUntilClock(4.12);
    // The song ended at 4, so this tap falls 0.12 seconds into the fade. The restart it causes
    // must not lose the star already earned.
    child.tap(kAgain);
    ASSERT_EQ(timesPlayed("song_friends.mp3"), 2);
    child.wait(1);
    EXPECT_THAT(finishRun(), AllOf(Stars(1), Records("song")));
}

TEST_F(SongPage, PlaysWithoutCaptionsAndForTheHostsLengthWhenItHasNone) {
    host.clipLengths["song_friends.mp3"] = 2;
    // "soon" is not a number, so the song takes its length from the host, here 2 seconds.
    open({song({}, {{"mTime", "soon"}})});
    EXPECT_NEAR(child.waitUntil([&] { return child.sees(kAgain); }), kStart + 2, 0.05);
    child.wait(0.3);
    EXPECT_THAT(finishRun(), AllOf(Stars(1), Records("song")));
}

struct BadSong {
    const char* name;
    ValueMap item;
    const char* function;
    const char* message;
};

class BadSongs : public SongPage, public testing::WithParamInterface<BadSong> {};

TEST_P(BadSongs, EndInTheErrorBox) {
    open({GetParam().item});
    // One second takes the run past kStart, so that captions due at 0 have had their turn to fail.
    child.wait(1);
    expectErrorAndLeave("songs.cpp", GetParam().function, GetParam().message);
}

// The first two rows fail in init, the last two in the functions that make a ball for the keyword.
INSTANTIATE_TEST_SUITE_P(
    , BadSongs,
    testing::Values(BadSong{"CaptionWithoutKeys", song({ValueMap{{"caption", "la"}}}), "init", "replayGame() error!"},
                    BadSong{"NoPicture", song({}, {{"backgroundimage", "nowhere.png"}}), "init", "init failed"},
                    BadSong{"NoBallPicture", song({line(0, "la", "nowhere.png")}), "ball_png", "pngName not found"},
                    BadSong{"NoSuchColour", song({line(0, "la", "plaid.color")}), "ball_color", "str not found"}),
    [](const auto& test) { return test.param.name; });

}  // namespace
