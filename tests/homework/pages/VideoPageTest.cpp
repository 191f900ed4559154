/*
 * Plays Video items against a fake host and checks when a video is started, what the host is told
 * and which stars come of it. The video helper builds a complete item, the tests change single
 * keys of it, and watch stands for one full viewing. Broken items must end in the set-up error.
 */
#include "support/HomeworkRun.h"

namespace {

using namespace testing_support;
using engine::ValueMap;
using testing::AllOf;

ValueMap video(const std::string& id, ValueMap item = {}) {
    // insert leaves keys that are already there alone, so whatever the caller passes in wins over
    // these defaults.
    item.insert({{"style", "Video"},
                 {"topic_id", id},
                 {"videoimage", "video_cover.png"},
                 {"audio", "cat.mp3"},
                 {"url", id + ".mp4"},
                 {"name", "On the farm"}});
    return item;
}

class VideoPage : public HomeworkRun {
protected:
    void watch() {
        child.tap("video_board.png");
        // Waits out the whole video and one second more, so the page has time to return. The
        // host's videoLength must hold a value.
        child.wait(*host.videoLength + 1);
    }
    void expectFailedSetUp() { expectErrorAndLeave("QJSC_VideoLayer.cpp", "init", "init() error!"); }
};

TEST_F(VideoPage, TwoQuickTapsOnTheBoardStartOneVideo) {
    open({video("v1")});
    EXPECT_EQ(timesPlayed("pets/cat.mp3"), 1);
    child.tap(engine::percent(50, 15));
    EXPECT_FALSE(child.sees("video_pause.png"));

    child.tap("video_board.png");
    child.wait(0.1);
    // The second tap comes 0.1 s after the first, before the host has been asked to play, and must
    // not lead to a second request.
    child.tap("video_pause.png");
    EXPECT_EQ(host.count("toPlayActivity"), 0);
    child.wait(0.5);

    // Has to stop the test if nothing was started, because the lines below read the last call.
    ASSERT_EQ(host.count("toPlayActivity"), 1);
    EXPECT_EQ(host.last("toPlayActivity").argument(0), "v1.mp4");
    EXPECT_EQ(host.last("toPlayActivity").argument(1), "On the farm");
    EXPECT_TRUE(child.sees("video_play.png"));
}

TEST_F(VideoPage, EachOfTwoVideosInARowEarnsOneStarHoweverOftenItIsWatched) {
    open({video("v1"), video("v2")});
    watch();
    EXPECT_TRUE(isNextYellow());
    watch();
    pressNext();
    watch();
    // Two viewings of v1 and one of v2 make three starts, yet only two stars.
    EXPECT_EQ(host.count("toPlayActivity"), 3);
    EXPECT_THAT(finishRun(), AllOf(Stars(2), Records("v1", "v2"), WrongCounts("0", "0")));
    EXPECT_EQ(starsPossible(), 2);
}

TEST_F(VideoPage, NeedsNeitherCoverNorClipAndShrinksALongTitle) {
    // Eighty wide letters do not fit the board at full size, so the title has to be scaled down to
    // 0.9 of its width.
    const std::string title(80, 'w');
    open({video("v1", {{"videoimage", "null"}, {"audio", ""}, {"name", title}})});
    EXPECT_NEAR(child.waitFor(title).worldBox().width, 0.9 * child.waitFor("video_board.png").worldBox().width, 0.1);
    EXPECT_THAT(effects(), testing::IsEmpty());
}

TEST_F(VideoPage, AMissingKeyFailsTheSetUp) {
    ValueMap item = video("v1");
    // The key is removed from the finished item, since the helper would fill it in again if it
    // were merely left out of the argument.
    item.erase("url");
    open({item});
    expectFailedSetUp();
}

TEST_F(VideoPage, AMissingCoverFailsTheSetUp) {
    open({video("v1", {{"videoimage", "nowhere.png"}})});
    expectFailedSetUp();
}

}  // namespace
