/*
 * Plays a round of homework and checks that pictures of pages already left are released. A picture
 * known to be shown comes first, since otherwise an empty list would prove little.
 */
#include "support/LongRun.h"

namespace testing_support {
namespace {

using HomeworkMemory = LongRun;

TEST_F(HomeworkMemory, ThePicturesOfPagesThatWereLeftAreGone) {
    openRounds(1, 36);
    playRound();
    EXPECT_THAT(shownPictures(), testing::Contains(testing::EndsWith("duck_scene.png")));
    EXPECT_THAT(leftOverPictures(), testing::IsEmpty());
}

}  // namespace
}  // namespace testing_support
