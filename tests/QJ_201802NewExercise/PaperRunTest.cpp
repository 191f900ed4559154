/*
 * Runs whole papers from the loading screen to the upload and checks what reaches the host. A test
 * writes a list of entries, launches, answers page after page and compares the grades the host was
 * given as JSON. The scripted host and the session are shared by the steps of a test, so what the
 * app reads at its start, such as the list or the reviewer's switch, has to be set before open,
 * start or launch. Times are measured on the child's own clock.
 */
#include "QJ_201802NewExercise/PaperData.h"
#include "support/PaperStage.h"

namespace zorbi {
namespace {

using namespace testing;
using namespace testing_support;

class PaperRun : public PaperStage {
protected:
    const ValueMap guide = entry("QJ_1802LHGuide-1");
    const ValueMap dog = entry("ListenSelectPicture-2");
    const ValueMap bird = entry("ListenLookFill-1");
    const ValueMap ball = entry("LookWordFill-1");

    std::string clockText() { return dynamic_cast<Label&>(child.waitFor("new > time")).text(); }
    int secondsUploaded() { return host.last("callUploadingGrade").argument<int>(1); }
    // Has to come before the paper opens; it brings the next button, which a paper without it does
    // not show.
    void review() { host.answers["sendMSG_getIsPaperTest"] = true; }
};

TEST_F(PaperRun, TheLoadingScreenWaitsForTheWholeDownloadAndThenCountsDown) {
    writePropertyList("res/QJ_201802NewExercise/downLoadpets/MidHomeWorkList.plist", listOf({dog}, 5));
    launch();
    session.setZipProgress(57);
    child.waitFor("loading...57%");
    session.setZipProgress(100);
    child.wait(5);
    // A full 100% is not yet the end of the download: the paper waits for setFileIsExist.
    EXPECT_FALSE(child.sees("共5:00"));

    session.setFileIsExist();
    session.setNetLost();  // Too late to matter.
    child.waitFor("共5:00");
    const double ready = child.now();
    // The steps are 1.3 s apart, counted from the moment the total time shows, and Go stays for
    // 0.9 s (7.2 to 8.1).
    for (const auto& [text, time] : {std::pair{"2", 4.6}, {"1", 5.9}, {"Go", 7.2}}) {
        child.waitFor(text);
        EXPECT_NEAR(child.now() - ready, time, 0.02) << text;
    }
    child.waitUntil([this] { return !child.sees("Go"); });
    EXPECT_NEAR(child.now() - ready, 8.1, 0.02);

    // The clock starts when Go leaves: 0.95 s later it still reads 05:00, and at 1.05 s the first
    // second is gone.
    child.wait(0.95);
    EXPECT_EQ(clockText(), "05:00");
    child.wait(0.1);
    EXPECT_EQ(clockText(), "04:59");
}

TEST_F(PaperRun, AFrameOfAnyLengthLeavesTheLoadingScreenAndThePagesGoingOn) {
    for (const double seconds : kOddFrameLengths) {
        SCOPED_TRACE(testing::Message() << "a frame of " << seconds << " s");
        // The former round's run has to end and its host calls have to go, or a grade from that
        // round could satisfy the checks of this one.
        Director::get().dispatch([] { Director::get().end(); });
        host.calls.clear();
        writePropertyList(paper::listFile(), listOf({dog, ball}));
        launch();
        Director::get().step(seconds);
        finishDownload();
        for (int frames = 0; frames < 10; ++frames) Director::get().step(seconds);
        child.waitFor("new > time");
        Director::get().step(seconds);
        answer({"dog.png"});
        waitForNextPage();
        Director::get().step(seconds);
        answer({"ball"});
        waitForHost();
        EXPECT_THAT(host.grades(), HasSubstr(R"({"topicId":"LookWordFill-1","result":true,)"));
    }
}

TEST_F(PaperRun, ALostNetworkDuringTheDownloadLeadsBackToTheHost) {
    launch();
    session.setNetLost();
    child.wait(1);
    EXPECT_EQ(host.count("callClickBack"), 1);
    EXPECT_EQ(errorBox(), "");
}

TEST_F(PaperRun, NothingUnderTheCountdownCanBeTapped) {
    review();
    start(listOf({dog}));
    child.waitFor("2");
    child.tap("close");
    child.tap("next");
    child.back();
    EXPECT_FALSE(child.sees("closeHint"));
    EXPECT_THAT(paper().results(), IsEmpty());
}

TEST_F(PaperRun, AFullPaperUploadsEveryGradeWithItsSeconds) {
    // Nine pages but seven grades: the two guides count in 2/9 and leave no entry in the upload.
    open({guide, dog, guide, bird, entry("LookWordSelectWord-1"), ball, entry("SpellWord-1"),
          entry("QJ_1802LHTintage-1"), entry("PicDuologue-1")});
    EXPECT_NEAR(waitForNextPage(), 1.7 + 1 + 0.1 + 0.1, 0.05);
    child.waitFor("2/9");
    child.waitUntil([] { return paper().clock().timeFormat() == "08:47"; }, 80);
    answer({"dog.png"});
    waitForNextPage();

    // One answer for each graded page after the dog. The wait before this list leads to the second
    // guide, and the first wait in the loop leads on from it to the bird.
    const std::vector<std::vector<std::string>> answers = {
        {"frog"}, {"A fish"}, {"ball"}, {"a", "i", "t"}, {"orange.png", "fish_outline.png"}, {"microphone"}};
    for (const auto& taps : answers) {
        waitForNextPage();
        answer(taps);
    }
    waitForHost();

    EXPECT_EQ(host.count("callUploadingGrade"), 1);
    EXPECT_EQ(host.last("callUploadingGrade").argument(0), "p1");
    EXPECT_EQ(host.grades(), R"([{"topicId":"ListenSelectPicture-2","result":true,"time":74},)"
                             R"({"topicId":"ListenLookFill-1","result":false,"time":3},)"
                             R"({"topicId":"LookWordSelectWord-1","result":true,"time":4},)"
                             R"({"topicId":"LookWordFill-1","result":true,"time":3},)"
                             R"({"topicId":"SpellWord-1","result":true,"time":5},)"
                             R"({"topicId":"QJ_1802LHTintage-1","result":true,"time":3},)"
                             R"({"topicId":"PicDuologue-1","result":true,"time":11}])");
    // The total is the sum of the seven times, 103 s.
    EXPECT_EQ(secondsUploaded(), 74 + 3 + 4 + 3 + 5 + 3 + 11);
}

TEST_F(PaperRun, TimeOverGradesTheRestAsWrongAndSkipsWhatHasNoId) {
    // One minute for five entries. The bird is tapped but not checked, so it is graded wrong with
    // 0 s like the ball, while the guide and the entry whose topic_id is emptied are left out.
    open({dog, bird, guide, entry("SpellWord-1", {{"topic_id", {}}}), ball}, 1);
    answer({"dog.png"});
    waitForNextPage();
    tap("bird");
    child.waitFor("00:00");
    EXPECT_NEAR(child.waitUntil([this] { return child.sees("啊哦，时间到了呦！"); }), 1, 0.02);

    child.tap("check");
    child.back();
    EXPECT_FALSE(child.sees("closeHint"));
    waitForHost(0.45);
    EXPECT_EQ(host.grades(), R"([{"topicId":"ListenSelectPicture-2","result":true,"time":4},)"
                             R"({"topicId":"ListenLookFill-1","result":false,"time":0},)"
                             R"({"topicId":"LookWordFill-1","result":false,"time":0}])");
    // Here the whole minute is reported, although the listed times add up to only 4 s.
    EXPECT_EQ(secondsUploaded(), 60);
}

TEST_F(PaperRun, AnAnswerCheckedInTimeKeepsItsGradeWhenTheTimeEndsDuringTheVerdict) {
    // A score of 0 here means that the host is given none. The last two cases sit on both sides of
    // the pass mark: 66 passes and 65 fails.
    const std::vector<std::tuple<std::string, std::vector<std::string>, int, std::string>> cases = {
        {"ListenSelectPicture-2", {"dog.png"}, 0, "true"},
        {"SpellWord-1", {"a", "i", "t"}, 0, "true"},
        {"PicDuologue-1", {"microphone"}, 66, "true"},
        {"PicDuologue-1", {"microphone"}, 65, "false"},
    };
    for (const auto& [id, taps, score, result] : cases) {
        SCOPED_TRACE(id);
        if (score > 0) host.willScore({score});
        open({entry(id), ball}, 1);
        for (const auto& target : taps) tap(target);
        // The answer lies ready until 00:00 shows. The message comes about a second later, so the
        // check falls into that gap and the time ends during its verdict.
        child.waitFor("00:00", 61);
        tap("check");
        child.waitFor("啊哦，时间到了呦！");
        waitForHost();
        EXPECT_EQ(host.grades(), fmt::format(R"([{{"topicId":"{}","result":{},"time":60}},)"
                                             R"({{"topicId":"LookWordFill-1","result":false,"time":0}}])",
                                             id, result));
    }
}

// The rest is graded as wrong only once some page has a grade; with none there is no upload at
// all.
TEST_F(PaperRun, TimeOverBeforeAnyGradeUploadsNothing) {
    open({dog, bird}, 1);
    waitForHost(62);
    EXPECT_EQ(host.count("callUploadingGrade"), 0);
}

TEST_F(PaperRun, QuittingAsksTwiceAndUploadsNothing) {
    open({dog, bird});
    answer({"dog.png"});
    waitForNextPage();
    tap("close");
    child.tap("退出");
    child.tap("退出");  // Too quick to be meant.
    child.wait(0.2);
    EXPECT_TRUE(child.sees("确定要退出测评吗？"));
    ASSERT_FALSE(host.isBack());

    child.tap("退出");
    EXPECT_EQ(host.count("callClickBack"), 1);
    EXPECT_EQ(host.count("callUploadingGrade"), 0);
}

TEST_F(PaperRun, TheCloseQuestionHoldsTheClockAndStartsAfreshEachTime) {
    open({dog});
    tap("close");
    const std::string time = clockText();
    child.tap("退出");
    child.wait(5);
    EXPECT_EQ(clockText(), time);

    child.tap("继续测评");
    child.wait(1.1);
    EXPECT_NE(clockText(), time);
    child.back();
    EXPECT_TRUE(child.sees("中途退出不保留成绩！"));
}

TEST_F(PaperRun, TheCloseQuestionsButtonsReachWellBeyondTheirTexts) {
    enum Outcome { AsksAgain, GoesOn, Nothing };
    // In shares of the card; the two buttons overlap in the middle, where giving up wins.
    const std::vector<std::pair<Vec2, Outcome>> taps = {
        {{0.05F, 0.12F}, AsksAgain}, {{0.53F, 0.12F}, AsksAgain}, {{0.25F, 0.26F}, AsksAgain}, {{0.56F, 0.12F}, GoesOn},
        {{0.8F, -0.02F}, GoesOn},    {{0.25F, 0.27F}, Nothing},   {{0.8F, -0.03F}, Nothing},   {{0.5F, 0.5F}, Nothing},
    };
    open({dog});
    const Vec2 dogPicture = middleOf(child.waitFor("dog.png"));
    for (const auto& [share, outcome] : taps) {
        SCOPED_TRACE(fmt::format("{} {}", share.x, share.y));
        tap("close");
        const Node& card = child.waitFor("hint.png");
        // The share runs from the card's lower left corner, so a negative height lies below the
        // card: the right button still answers at -0.02 but not at -0.03, and the left one up to
        // 0.26 but not at 0.27.
        child.tap(card.toWorld({card.width() * share.x, card.height() * share.y}));
        child.tap(dogPicture);  // On the shade, which keeps it from the page.
        child.wait(0.2);
        EXPECT_EQ(child.sees("确定要退出测评吗？"), outcome == AsksAgain);
        EXPECT_EQ(child.sees("hint.png"), outcome != GoesOn);
        if (outcome != GoesOn) child.tap("继续测评");
        child.waitUntil([this] { return !child.sees("hint.png"); });
    }
    EXPECT_FALSE(child.sees("imgFrame2.png"));
    EXPECT_FALSE(host.isBack());
}

TEST_F(PaperRun, TheBackKeyDuringASlideHoldsAndResumesTheArrivingPage) {
    open({dog, bird});
    answer({"dog.png"});
    waitForNextPage();
    child.wait(1.2);
    child.back();
    child.wait(2);
    EXPECT_TRUE(page().isPaused());

    child.tap("继续测评");
    answer({"bird"});
    EXPECT_TRUE(verdict());
}

TEST_F(PaperRun, AWidePictureIsNarrowedUntilItsPageHasArrived) {
    ASSERT_TRUE(Image(1200, 100).savePng(scratch.write("res/QJ_201802NewExercise/downLoadpets/wide.png", "")));
    open({guide, entry("ListenLookFill-1", {{"image", "wide.png"}})});
    waitForNextPage();
    const Node& picture = *page().child("fitLayer")->child("imgShow");
    // 1200 * 0.9 = 1080: the picture fits the column while its page slides, and gets its full
    // width back on arrival.
    EXPECT_FLOAT_EQ(picture.scaleX(), 0.9F);
    child.wait(1.55);
    EXPECT_EQ(picture.scaleX(), 1);
    EXPECT_NEAR(page().worldBox().x, 0, 0.01);
    EXPECT_EQ(page().parent()->children().size(), 1U);
}

TEST_F(PaperRun, APageThatTheReviewerSkipsEndsOnceUnderItsOwnId) {
    review();
    open({guide, dog, bird, ball});
    child.wait(2.75);  // The guide's own end is 0.05 s away.
    child.tap("next");
    waitForNextPage();

    child.waitFor("Find the dog===ListenSelectPicture");
    tap("cat.png");  // Touch comes back 0.4 s after a choice.
    // This tap decides for the dog: the grade below is right although the cat was chosen.
    child.tap("next");
    child.wait(0.6);
    // The page is already on its way out; its check must neither add a grade nor change the one
    // given.
    child.tap("old > check");
    child.wait(1.2);
    answer({"frog"});
    waitForNextPage();
    answer({"bath"});
    waitForHost();
    // The dots stand for the JSON's brackets, braces and commas, some of which have a meaning of
    // their own in a regex. The whole text must match, so there are three grades and no fourth.
    EXPECT_THAT(host.grades(), MatchesRegex(R"(.."topicId":"ListenSelectPicture-2","result":true,"time":[0-9]..)"
                                            R"(."topicId":"ListenLookFill-1","result":false,"time":[0-9]..)"
                                            R"(."topicId":"LookWordFill-1","result":false,"time":[0-9]..)"));
}

TEST_F(PaperRun, AnEndInTheMiddleEndsThePaperThere) {
    const ValueMap end{{"style", "End"}};
    // The bird behind the End gets no grade, not even a wrong one.
    open({dog, end, bird});
    EXPECT_FALSE(child.sees("next"));
    answer({"cat.png"});
    waitForHost();
    EXPECT_EQ(host.grades(), R"([{"topicId":"ListenSelectPicture-2","result":false,"time":3}])");

    // Nor does the end of the time grade what lies beyond it.
    open({dog, bird, end, ball}, 1);
    answer({"dog.png"});
    waitForHost(62);
    EXPECT_EQ(host.grades(), R"([{"topicId":"ListenSelectPicture-2","result":true,"time":4},)"
                             R"({"topicId":"ListenLookFill-1","result":false,"time":0}])");
}

}  // namespace
}  // namespace zorbi
