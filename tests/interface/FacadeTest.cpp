#include "app/PersonalApi.h"
#include "interface/QJInterface.h"
#include "support/AppStage.h"

namespace zorbi {
namespace {

using namespace testing;
using Heard = std::vector<std::string>;

// Becomes live in its constructor, so it hears recording answers even when it is not part of a
// scene.
struct Reader : Node, RecordingReceiver, LiveRecorder<Reader, RecordID::RoleRepeat> {
    explicit Reader(Heard& log) : heard(log) { becomeLive(); }
    void recordSuccessCallBack(const std::string& path) override { heard.push_back("finished " + path); }
    void playRecordAudioFinishedCallBack() override { heard.emplace_back("played back"); }
    void recordFailCallBack() override { heard.emplace_back("no voice"); }
    Heard& heard;
};

struct HomeworkScene : Node, ScoreDisplay {
    explicit HomeworkScene(Heard& log) : heard(log) { setName("RunningScene"); }
    void showScroe(float score) override { heard.push_back(fmt::format("score {:g}", score)); }
    Heard& heard;
};

struct ResultScreen : Node, UploadReceiver {
    explicit ResultScreen(Heard& log) : heard(log) { setName("endLayer"); }
    void upCoinSuccess(bool flag, int coins) override { heard.push_back(fmt::format("{} {} coins", flag, coins)); }
    void upCoinFail() override { heard.emplace_back("failed"); }
    void showShare() override { heard.emplace_back("share"); }
    Heard& heard;
};

class Facade : public testing_support::AppStage {
protected:
    // Gives every kind of answer once, in a fixed order. No test here has a live video page, so
    // the last call adds nothing to `heard`.
    static void giveEveryAnswer() {
        QJInterface::recordFinishedCallBack("a.wav");
        QJInterface::playRecordVoiceCallBack();
        QJInterface::noVoiceOvertimeCallBack();
        QJInterface::uploadDataSuccess(true, 4);
        QJInterface::uploadDataFail();
        QJInterface::setQRSucceedTrue();
        QJInterface::playVideoFinished();
    }

    Heard heard;
};

TEST_F(Facade, ARecordingMayBeEndedByTouchAfterASecondAndIsAnsweredInOrder) {
    scene().add(make<HomeworkScene>(heard))->add(make<Reader>(heard));
    host.willScore({72});
    // Set beforehand to show that `sbc_beginRecord` clears it: otherwise the wait below would end
    // at once and not after 1 s.
    session.endByTouch = true;
    QJInterface::sbc_setRecordAudioFilePath("line1.mp3");
    QJInterface::sbc_beginRecord();
    EXPECT_TRUE(session.recordingBusy);
    EXPECT_NEAR(child.waitUntil([&] { return session.endByTouch; }), 1, 0.02);

    QJInterface::touchToEndRecrod();
    child.wait(2);
    EXPECT_THAT(heard, ElementsAre("finished " + scratch.path() + "line1.mp3", "played back", "score 72"));
    EXPECT_FALSE(session.endByTouch);
}

TEST_F(Facade, AnswersReachTheirScreens) {
    scene().add(make<HomeworkScene>(heard))->add(make<Reader>(heard));
    scene().add(make<ResultScreen>(heard));
    host.answers["sendMSG_SBC_audioAnalysis"] = 80;
    giveEveryAnswer();
    // Two of the calls are heard twice: the end of the playback also shows the analysed score, and
    // the missing voice also shows a score of 0.
    EXPECT_THAT(heard, ElementsAre("finished a.wav", "played back", "score 80", "no voice", "score 0", "true 4 coins",
                                   "failed", "share"));
}

TEST_F(Facade, OnlyTheScoreShowsWhenTheRecordIdNamesNoLiveLayer) {
    scene().add(make<HomeworkScene>(heard));
    auto reader = make<Reader>(heard);
    // The reader is alive for the first four ids but registered under another one. Id 3 is tried
    // last, after the reader has been released. The two zeros are the score after the playback,
    // for which no analysis is set, and the one for no voice.
    for (const int id : {2, 9, -1, 20, 3}) {
        if (id == 3) reader = nullptr;
        session.setRecordGameID(id);
        giveEveryAnswer();
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("score 0", "score 0")) << id;
    }
}

TEST_F(Facade, AnswersAreDroppedWithoutASceneOrWithAStrangerUnderTheName) {
    const auto reader = make<Reader>(heard);
    giveEveryAnswer();
    // Even a live reader hears nothing while no scene runs, but the QR flag in the session is set
    // all the same.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(session.qrReady);

    // Plain nodes carry the right names but not the interfaces, so scores and upload results are
    // dropped. The reader is not looked up by name and still hears its three answers.
    scene().add(Node::create(), {.name = "RunningScene"});
    scene().add(Node::create(), {.name = "endLayer"});
    giveEveryAnswer();
    EXPECT_THAT(heard, ElementsAre("finished a.wav", "played back", "no voice"));
}

TEST_F(Facade, TheHomeworkResultIsValidJsonWhateverTheIdsHold) {
    // The first id needs its quote, backslash and line break escaped. The second ends in the first
    // byte of a longer UTF-8 character, which must come out as U+FFFD. Times are written as
    // strings, 7 as "7".
    const HomeWorkResultMap result{.question = {{"猫\"\\\n", 7, "0,2"}, {"cut\xE7", 0, ""}}};
    QJInterface::setHarvestCoinAndStar(result, "123", 6, 5);
    EXPECT_EQ(host.upload(), R"({"paperId":"123","coinCount":6,"starCount":5,"question":[)"
                             R"({"questionId":"猫\"\\\n","consumeTime":"7","allWrongCount":"0,2"},)"
                             "{\"questionId\":\"cut\uFFFD\","
                             R"("consumeTime":"0","allWrongCount":""}]})");
}

TEST_F(Facade, GradesGoUpBeforeTheWayBack) {
    scene();
    QJInterface::uploadingGrade("p1", 95, {{"t1", true, 4}, {"t2", false, 0}});
    EXPECT_EQ(host.grades(), R"([{"topicId":"t1","result":true,"time":4},{"topicId":"t2","result":false,"time":0}])");
    // The grades have to be with the host before the engine is shut down and the page left, so the
    // order is part of the check.
    EXPECT_THAT(host.methods(), ElementsAre("callUploadingGrade", "sendMSG_SBC_destroyEngine", "callClickBack"));
    EXPECT_EQ(host.calls[0].argument<int>(1), 95);
    EXPECT_FALSE(Director::get().isRunning());

    QJInterface::uploadingGrade("p1", 0, {});
    // An empty list still goes up as a JSON array.
    EXPECT_EQ(host.grades(), "[]");
}

TEST_F(Facade, TheWayBackLeadsToTheActivityOfTheGame) {
    scene();
    for (const bool finished : {false, true}) {
        // The host is told 2 for a finished reading and 1 for one that was left early. The
        // director keeps running, unlike after `uploadingGrade`.
        QJInterface::intensiveReadingComplete(3, finished);
        EXPECT_EQ(host.last("callClickBack").argument<int>(), finished ? 2 : 1);
    }
    EXPECT_TRUE(Director::get().isRunning());

    // The game id chooses the activity class, and the signature "()V" means a method without
    // arguments or result.
    for (const int game : {3, 4}) {
        PersonalApi::readGameID = game;
        QJInterface::clickBackToAppController();
        EXPECT_THAT(host.calls.back().classPath, EndsWith(game == 3 ? "/GameActivity" : "/ReadGamesActivity"));
        EXPECT_EQ(host.calls.back().signature, "()V");
    }
}

TEST_F(Facade, ADayCountThatIsNoNumberReadsZero) {
    // Both the empty text and a word must give 0 instead of an exception.
    for (const auto& [text, days] : {std::pair{"12", 12}, {"", 0}, {"today", 0}}) {
        host.answers["getTodayDate"] = text;
        EXPECT_EQ(QJInterface::getContinualDay(), days);
    }
}

}  // namespace
}  // namespace zorbi
