/*
 * Drives the app's session from start to end: what a launch resets and asks the host for, how time
 * and sound stop in the background, and how exceptions become an error text and a way back. The
 * session, the host and PersonalApi's values exist before a launch, so tests set them first and
 * then look at what the launch leaves. The last tests use a small Page to check guarded creation
 * and which page is live.
 */
#include "app/ErrorText.h"
#include "app/LiveInstance.h"
#include "app/PersonalApi.h"
#include "interface/QJInterface.h"
#include "support/AppStage.h"

namespace zorbi {
namespace {

using testing::ElementsAre;
using testing::Field;
using Session = testing_support::AppStage;
using Kind = audio::Event::Kind;

TEST_F(Session, StartUpWipesWhatTheHostReportedTooEarlyAndKeepsItsSettings) {
    Director::get().setView(nullptr);
    // Without a view and with the landscape design, the launch has to bring both a view and the
    // portrait design.
    Director::get().setDesignSize(kLandscapeDesign);
    finishDownload();
    session.setNetLost();
    session.setAdditionNum(2);
    session.recordingBusy = session.endByTouch = true;
    launch();

    EXPECT_NE(Director::get().view(), nullptr);
    EXPECT_EQ(visibleSize(), kPortraitDesign);
    EXPECT_EQ(session.getZipProgress(), 0);
    EXPECT_EQ(session.getAdditionNum(), 1);
    EXPECT_TRUE(session.getNet());
    EXPECT_FALSE(session.getFileIsExist() || session.recordingBusy || session.endByTouch);
    EXPECT_EQ(PersonalApi::getGamePath("a.png"), "res/kind2/pets/a.png");
}

TEST_F(Session, OnlyAReadingGameBringsAnIssueAndASearchPathAndOnlyTheSpeakingOneTheSpeechEngine) {
    for (int game = 3; game <= 8; ++game) {
        SCOPED_TRACE(game);
        const testing_support::TempFolder folder;
        // The number in the name keeps a search path left by an earlier game from passing for this
        // one.
        const std::string marker = fmt::format("marker{}", game);
        folder.write(marker, "");
        host.answers["sendMSG_getType"] = game;
        host.answers["sendMSG_getOrderNumber"] = 30;
        host.answers["sendMSG_getSearchPath"] = folder.path();
        host.calls.clear();
        PersonalApi::qiShu = 12;
        launch();

        const bool reading = game >= 4 && game <= 6;
        EXPECT_EQ(PersonalApi::qiShu, reading ? 30 : 12);
        EXPECT_EQ(files::exists(marker), reading);
        EXPECT_EQ(host.count("sendMSG_SBC_initEngine"), game == 5 ? 1 : 0);
        EXPECT_EQ(PersonalApi::readGameID, 0);
    }
}

TEST_F(Session, AGameNamedBeforeTheStartOpensWhenTheHostNamesNone) {
    host.missing = {"sendMSG_getType"};
    PersonalApi::readGameID = gameId::kDragAndSpeak;
    PersonalApi::qiShu = 12;
    launch();
    EXPECT_EQ(host.count("sendMSG_SBC_initEngine"), 1);
    EXPECT_EQ(PersonalApi::qiShu, 12);
}

TEST_F(Session, TimeAndSoundStandStillInTheBackground) {
    bool fired = false;
    scene().after(1, [&] { fired = true; });
    session.enterBackground();
    child.wait(5);
    EXPECT_FALSE(fired);
    EXPECT_EQ(sounds.back().kind, Kind::PauseEffects);

    sounds.clear();
    session.enterForeground();
    // A full second is still due: none of the five spent in the background count.
    EXPECT_NEAR(child.waitUntil([&] { return fired; }), 1, 0.02);
    EXPECT_THAT(sounds, ElementsAre(Field(&Sound::kind, Kind::ResumeMusic), Field(&Sound::kind, Kind::ResumeEffects)));
    EXPECT_THAT(host.methods(), ElementsAre("sendMSG_SBC_stopAudio2", "sendMSG_SBC_setCanPlayTrue"));
}

TEST_F(Session, AnUnexpectedExceptionEndsInTheErrorBoxAndAtTheHost) {
    expectsFailingCallback = true;
    scene().after(0.1F, [] { throw std::runtime_error("out of luck"); });
    child.wait(1);
    expectErrorAndLeave("AppSession.cpp", "callbackFailed", "out of luck");
}

TEST_F(Session, AnExceptionAfterTheWayBackDoesNotGoBackAgain) {
    expectsFailingCallback = true;
    scene().after(0.1F, [] {
        // The upload itself leads back to the host, which is the one callClickBack; the exception
        // adds neither another nor an error box.
        QJInterface::uploadingGrade("p1", 60, {});
        throw std::runtime_error("too late");
    });
    child.wait(1);
    EXPECT_EQ(host.count("callClickBack"), 1);
    EXPECT_EQ(errorBox(), "");
}

TEST_F(Session, APauseAfterTheEndDoesNotFreezeTheNextRun) {
    launch();
    Director::get().dispatch(QJInterface::clickBackToAppController);
    // This and the next call come after the end, so a pause they leave behind must be lifted by
    // the next launch.
    Director::get().setPaused(true);
    session.enterBackground();

    launch();
    bool fired = false;
    scene().after(0, [&] { fired = true; });
    child.frame();
    EXPECT_TRUE(fired);
}

struct Page : Node, LiveInstance<Page> {
    bool init(const std::function<bool()>& build) {
        // Live before the build runs, so a failed build also shows whether the page is withdrawn
        // again.
        becomeLive();
        return build();
    }
};

Ref<Page> makePage(const std::function<bool()>& build = [] { return true; }) {
    ErrorSite site{"Page.cpp", "init"};
    site.line = 7;
    return makeGuarded<Page>(site, build);
}

TEST_F(Session, AFailedSetUpGivesNoPageAndAnErrorTextWithItsTrueLine) {
    EXPECT_EQ(makePage([]() -> bool { throw std::runtime_error("no board"); }), nullptr);
    EXPECT_EQ(session.errorText, "Page.cpp__init__7__{pets<<no board>>}");

    const int line = __LINE__ + 1;
    EXPECT_EQ(makePage([]() -> bool { throw SetupError({"Page.cpp", "getInfo"}, "key-data not found!"); }), nullptr);
    EXPECT_EQ(session.errorText, fmt::format("Page.cpp__getInfo__{}__{{pets<<key-data not found!>>}}", line));

    EXPECT_EQ(makePage([] { return false; }), nullptr);
    EXPECT_EQ(Page::getInstence(), nullptr);
}

TEST_F(Session, APageThatDiesLeavesItsSuccessorLive) {
    auto first = makePage();
    auto second = makePage();
    // While another page is live this changes nothing; at the end of the test, with none live, the
    // same call makes second live.
    Page::setInstence(first);
    EXPECT_EQ(Page::getInstence(), second);
    first = nullptr;
    EXPECT_EQ(Page::getInstence(), second);

    // Nothing holds this page, so it dies at once. It was the live one by then, and second does
    // not move up by itself.
    makePage();
    EXPECT_EQ(Page::getInstence(), nullptr);
    Page::setInstence(second);
    EXPECT_EQ(Page::getInstence(), second);
}

}  // namespace
}  // namespace zorbi
