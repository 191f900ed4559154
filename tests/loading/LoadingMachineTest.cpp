/*
 * Drives the loading screens from opening to the homework scene by changing what the session
 * reports: the download's progress, the lesson's presence, a lost network. The fixture writes a
 * lesson list, opens a screen of a given type and measures the time to three marks in turn: the
 * host's engine starting, the ready-go sound and the homework scene. The last two tests check the
 * number of steps and the shown percentage directly, without opening a screen.
 */
#include "app/PersonalApi.h"
#include "loading/LessonResources.h"
#include "loading/LoadingScreen.h"
#include "support/AppStage.h"

namespace zorbi {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Field;
using testing::HasSubstr;
using testing::SizeIs;

ValueMap listOf(const std::vector<std::string>& styles) {
    ValueList items;
    for (const std::string& style : styles) items.emplace_back(ValueMap{{"style", style}});
    return {{"paperId", "p1"}, {"picname", ValueList{}}, {"audioname", ValueList{"cat.mp3"}}, {"data", items}};
}

class LoadingMachine : public testing_support::AppStage {
protected:
    // A list that loads without error is in place before a test writes its own.
    LoadingMachine() { writeList(listOf({"End"})); }

    void writeList(const ValueMap& list) { writePropertyList(PersonalApi::getGamePath("HomeWorkList.plist"), list); }
    void open(const std::string& type, const std::string& path = "res/loading-data") {
        // Calls and sounds left by an earlier opening would satisfy the waits below at once and
        // spoil the counts.
        messageBox::dismiss();
        host.calls.clear();
        sounds.clear();
        session.setLoadingTypeAndPath(type, path);
        launch();
    }
    double waitForLesson() {
        return child.waitUntil([&] { return host.count("sendMSG_SBC_initEngine") > 0; });
    }
    double waitForReadyGo() {
        return child.waitUntil([&] { return timesPlayed("ready_go.mp3") > 0; });
    }
    double waitForHomework() {
        return child.waitUntil([&] { return scene().child("RunningScene") != nullptr; });
    }
};

TEST_F(LoadingMachine, ALessonThatIsPresentOpensAtTheFirstPollAndStepsToTheHomework) {
    for (const auto& [type, firstPoll, lastText] :
         {std::tuple{"Default", 0.5, "100%"}, {"Music", 2, "资源加载中...100%"}, {"", 2, "资源加载中...100%"}}) {
        SCOPED_TRACE(type);
        open(type);
        session.setZipProgress(60);
        // Presence at the first poll is enough: neither the 60 percent nor the lost network holds
        // the lesson back.
        session.setFileIsExist();
        session.setNetLost();

        EXPECT_NEAR(waitForLesson(), firstPoll, 0.02);
        EXPECT_THAT(sounds, Contains(AllOf(Field(&Sound::kind, audio::Event::Kind::PreloadEffect),
                                           Field(&Sound::name, "res/kind2/pets/cat.mp3"))));
        // The plain list has 45 steps, which leaves 44 gaps of 0.03 s after the first, or 1.32 s.
        EXPECT_NEAR(waitForReadyGo(), 44 * 0.03, 0.16);
        EXPECT_TRUE(child.sees(lastText));
        EXPECT_NEAR(waitForHomework(), 1.5, 0.02);
        EXPECT_FALSE(host.isBack());
    }
}

TEST_F(LoadingMachine, AFrameOfAnyLengthLeavesTheScreensGoingOn) {
    for (const char* type : {"Default", "Music", "Spell"}) {
        for (const double seconds : testing_support::kOddFrameLengths) {
            SCOPED_TRACE(testing::Message() << type << ", a frame of " << seconds << " s");
            open(type);
            child.wait(0.1);
            // One frame of exactly this length falls before the download ends and another just
            // after.
            Director::get().step(seconds);
            session.setZipProgress(100);
            session.setFileIsExist();
            Director::get().step(seconds);
            waitForHomework();
            EXPECT_EQ(errorBox(), "");
        }
    }
}

TEST_F(LoadingMachine, TheDefaultScreenShowsHalfTheDownloadAndWaitsForAllOfIt) {
    open("Default");
    session.setZipProgress(99);
    // This passes the first poll at 0.5 s with the lesson absent. From then on its presence alone
    // does not open it, and a progress of 99 shows as 49%, half of it rounded down.
    child.wait(0.6);
    EXPECT_TRUE(child.sees("%0"));
    session.setFileIsExist();
    child.wait(5);
    EXPECT_TRUE(child.sees("49%") && child.sees("正在下载..."));

    session.setZipProgress(100);
    waitForLesson();
    // The finished download gives 50, and the first of 45 steps adds 50 / 45, about 1.1, which
    // shows as 51%.
    EXPECT_TRUE(child.sees("51%") && child.sees("资源加载中..."));
    waitForReadyGo();
    EXPECT_TRUE(child.sees("100%"));
}

TEST_F(LoadingMachine, TheMusicScreenOpensOnceTheLessonIsPresentAndItsStripFollows) {
    open("Music");
    child.wait(2);
    // The text is half the progress, rounded down, and the picture follows its tens: 98 gives 49%
    // and t4. When the progress falls back to 0 the text follows, but the picture stays.
    for (const auto& [progress, text, picture] : {std::tuple{19, "正在下载...9%", "t0.jpg"},
                                                  {98, "正在下载...49%", "t4.jpg"},
                                                  {0, "正在下载...0%", "t4.jpg"}}) {
        session.setZipProgress(progress);
        child.wait(0.1);
        EXPECT_TRUE(child.sees(text) && child.sees(picture)) << describeStage();
    }

    // Unlike the default screen, this one opens at 98. Its share of 49 plus 50 for the loading
    // steps ends at 99%, yet the strip still reaches t10.
    session.setZipProgress(98);
    session.setFileIsExist();
    waitForReadyGo();
    EXPECT_TRUE(child.sees("资源加载中...99%") && child.sees("t10.jpg")) << describeStage();
}

TEST_F(LoadingMachine, ALostNetworkLeadsBackToTheHostWithoutABox) {
    for (const char* type : {"Default", "Music", "Spell"}) {
        open(type);
        child.wait(3);
        session.setNetLost();
        child.wait(3);
        EXPECT_EQ(host.count("callClickBack"), 1) << type;
        EXPECT_EQ(errorBox(), "");
    }
}

TEST_F(LoadingMachine, AnUnusableListEndsInTheScreensErrorBox) {
    const struct {
        const char* type;
        const char* file;
        const char* key;
        Value value;
    } cases[] = {
        {"Default", "QJLoadingLayer.cpp", "picname", {}},
        {"Default", "QJLoadingLayer.cpp", "audioname", {}},
        {"Music", "QJLoadingLayerMusic.cpp", "audioname", "cat.mp3"},
        {"Spell", "QJLoadingSpellSentence.cpp", "data", ValueList{ValueMap{{"topic_id", "q1"}}}},
        {"Default", "QJLoadingLayer.cpp", "data", ValueList{Value("End")}},
    };
    // A null Value marks a key to be erased; the other values replace it with something of the
    // wrong shape. The list is built anew for each case, so one case's damage does not reach the
    // next.
    for (const auto& each : cases) {
        ValueMap list = listOf({"End"});
        list[each.key] = each.value;
        if (each.value.isNull()) list.erase(each.key);
        writeList(list);
        open(each.type);
        finishDownload();
        child.wait(6);
        expectErrorAndLeave(each.file, "loadResource", "loadResource error!");
        EXPECT_EQ(timesPlayed("ready_go.mp3"), 0);
    }
}

TEST_F(LoadingMachine, AHomeworkSceneThatCannotBeMadeShowsItsOwnError) {
    ValueMap list = listOf({"End"});
    // The loading steps get by without paperId, so the failure comes when the homework scene is
    // made, and the box names the key.
    list.erase("paperId");
    writeList(list);
    open("Default");
    finishDownload();
    child.waitUntil([&] { return host.isBack(); });
    EXPECT_THAT(errorBox(), HasSubstr("paperId"));
}

TEST_F(LoadingMachine, UnusableLoadingDataCostsOnlyTheGame) {
    const ValueList tenWords(10, "word");
    const ValueMap tooLong{{"faceFirst", ""},
                           {"question", "?"},
                           {"aArray", tenWords},
                           {"qArray", tenWords},
                           {"answer", ValueList{Value(ValueList{"text", tenWords})}}};
    // The first case has no keys, the second an empty score and empty lists, the third a
    // ten-letter word, ten-word sentences and a text where a list belongs.
    const ValueMap cases[] = {
        {},
        {{"musicScore", ""}, {"word", ValueList{"CAT"}}, {"robotAsk", ValueList{}}, {"userAsk", ValueList{}}},
        {{"musicScore", "12"}, {"word", ValueList{"CHIMPANZEE"}}, {"robotAsk", ValueList{tooLong}}, {"userAsk", "no"}},
    };
    for (const ValueMap& data : cases) {
        writePropertyList("bad/loading-music/loading.plist", data);
        writePropertyList("bad/loading-spell/loading.plist", data);
        for (const char* type : {"Music", "Spell"}) {
            open(type, scratch.path() + "bad");
            // With no game to play, the tap must draw no border, and the lesson must still load
            // afterwards.
            child.tap("white.png");
            EXPECT_FALSE(child.sees("greenborder.png"));
            finishDownload();
            waitForHomework();
        }
    }
}

TEST_F(LoadingMachine, StartGameOpensTheDefaultScreenWhateverTheType) {
    open("Music");
    // The session's type is still Music here, so seeing lion.png shows that startGame does not go
    // by it.
    Director::get().dispatch([&] { session.startGame(); });
    EXPECT_TRUE(child.sees("lion.png"));
}

TEST_F(LoadingMachine, EachGroupOfPicturesLengthensTheStepsOnce) {
    ValueMap list = listOf({"End"});
    EXPECT_THAT(LessonResources::of(list).spriteNames, SizeIs(45));
    list = listOf({"RoleRepeat", "PicSpeak", "Song", "Song", "End"});
    list["picname"] = ValueList{"a.png", "b.png"};
    // The plain list's 45, the two named pictures and the groups of 6, 1 and 8 make 62; the second
    // Song adds nothing.
    EXPECT_THAT(LessonResources::of(list).spriteNames, SizeIs(45 + 2 + 6 + 1 + 8));
}

TEST(LoadingDisplay, EachStepShowsTheWholePartOfItsShare) {
    struct Case {
        int downloadShare;
        int stepsDone;
        int steps;
        int shown;
    };
    // Without a download share the steps fill 0 to 100; with one they fill 50 on top of it: 30 +
    // 53 / 100 * 50 = 56.5 shows as 56. The cast truncates, so a 53 or 59 computed a hair too low
    // would show one less.
    for (const Case& c : {Case{0, 53, 100, 53}, Case{0, 59, 100, 59}, Case{0, 1, 45, 2}, Case{0, 45, 45, 100},
                          Case{30, 53, 100, 56}, Case{25, 9, 45, 35}, Case{49, 106, 106, 99}}) {
        EXPECT_EQ(static_cast<int>(loadingPercentage(c.downloadShare, c.stepsDone, c.steps)), c.shown)
            << "step " << c.stepsDone << " of " << c.steps << " after " << c.downloadShare;
    }
}

}  // namespace
}  // namespace zorbi
