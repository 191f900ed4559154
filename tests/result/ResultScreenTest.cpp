/*
 * Takes the result screen from the upload of stars and coins, through the counting of the stars,
 * to the shared picture, with a fake host whose answers can be delayed, withheld or changed
 * midway. Most tests call show for given stars and then countStars, since coins and sharing come
 * only after the count; one plays a whole lesson to get there. Where an answer is withheld, the
 * test gives it itself through QJInterface.
 */
#include "interface/QJInterface.h"
#include "result/QJAccountLayer.h"
#include "support/HomeworkRun.h"

namespace testing_support {
namespace {

using namespace zorbi;
using testing::AllOf;

constexpr const char* kWeeklyLimit = "本周金币已达上限500";

class ResultScreen : public HomeworkRun {
protected:
    // The stars go into the session before the layer is created, because create is handed none of
    // them. The new scene lets one test show the screen more than once.
    void show(int earned, int possible) {
        session.setHaveStarCount(earned);
        session.setAllStarCount(possible);
        runScene(Scene::create());
        scene().add(QJAccountLayer::create({}), {.name = resultScreen});
    }
    void countStars() {
        // Taken before the tap, so that a sound from an earlier showing in the same test does not
        // end the wait at once.
        const int before = timesPlayed("showcoin.mp3");
        child.tap("count");
        child.waitUntil([&] { return timesPlayed("showcoin.mp3") > before; });
    }
    bool reelShows(const char* reel, int digit) {
        // Frames are numbered from one: the digit 3 is qjnumber_004.png.
        return dynamic_cast<Sprite&>(child.waitFor(reel)).frame().name == fmt::format("qjnumber_{:03}.png", digit + 1);
    }
};

TEST_F(ResultScreen, UploadsOnceCountsTheStarsAndShowsTheHostsCoins) {
    session.setModel(1);
    session.setAdditionNum(0.5F);
    host.uploadCoins = 40;
    show(123, 200);
    // The 92 coins fit the mean of the stars and the stars times the factor, without the fraction:
    // (123 + 61.5) / 2 = 92.25.
    EXPECT_THAT(host.upload(), AllOf(Stars(123), Coins(92)));
    EXPECT_THAT(effects(), testing::ElementsAre("gamePublic/audio/good.mp3", "gamePublic/audio/hurrah.mp3"));

    countStars();
    EXPECT_TRUE(reelShows("hundreds", 1) && reelShows("tens", 2) && reelShows("units", 3));
    // The host's 40 is shown, not the 92 that were sent.
    EXPECT_TRUE(child.sees("40"));
    child.tap("count");
    EXPECT_EQ(timesPlayed("handle.mp3"), 1);
    EXPECT_EQ(host.count("uploadMivraData"), 1);
}

TEST_F(ResultScreen, WaitsForTheUploadsAnswerAndKeepsItsOwnCoinsWhenThatIsAFailure) {
    host.uploadDelay = FakeHost::kNever;
    open({listening("a")});
    child.waitFor("nextYellow.png");
    finishRun();
    child.tap("count");
    // No answer comes by itself, so the taps and the back key that follow must neither leave the
    // screen nor bring up closeTX.
    child.wait(20);
    child.tap(percent(17, 7));
    child.tap("close");
    child.back();
    EXPECT_FALSE(host.isBack() || child.sees("closeTX"));
    EXPECT_EQ(timesPlayed("coin.mp3"), 0);

    // The failure ends the wait as well: the app's own single coin is shown, and closing works
    // from here on.
    QJInterface::uploadDataFail();
    EXPECT_EQ(dynamic_cast<Label&>(child.waitFor("coins")).text(), "1");
    child.tap("resultClose");
    EXPECT_TRUE(host.isBack());
}

TEST_F(ResultScreen, NoCoinsMeanTheWeeklyLimitOnlyWhenTheHostSaysSo) {
    host.uploadCoins = 0;
    for (const bool flag : {true, false}) {
        host.uploadFlag = flag;
        show(3, 3);
        countStars();
        // Both passes bring zero coins; the flag alone decides whether the limit is named.
        EXPECT_EQ(child.sees(kWeeklyLimit), flag);
        EXPECT_FALSE(child.sees("coins"));
    }
}

TEST_F(ResultScreen, SharingIsOfferedOnlyOnceTheCoinsAndTheQRCodeAreBothThere) {
    show(7, 10);
    child.wait(5);
    EXPECT_FALSE(child.sees("share"));
    countStars();
    // 37 steps of 0.05 and another 0.4 make 2.25 seconds, timed from the first showcoin.mp3, where
    // countStars returns.
    EXPECT_NEAR(child.waitUntil([this] { return child.sees("share"); }), 37 * 0.05 + 0.4, 0.05);

    host.qrDelay = FakeHost::kNever;
    show(7, 10);
    countStars();
    child.wait(5);
    EXPECT_FALSE(child.sees("share"));
    // The count is long over, so the code was the last thing missing and the button has 0.2
    // seconds to appear.
    QJInterface::setQRSucceedTrue();
    child.waitFor("share", 0.2);
}

TEST_F(ResultScreen, TheHostGetsAPictureOfTheCard) {
    openDisplay(kPhone, Display::OffScreen);
    host.answers["getUserEngName"] = std::string("Lily");
    host.answers["getStarALlNumForMivra"] = std::string("100");
    show(9, 10);
    // Changed after the screen was made, so a 13 on the card cannot have been read during its
    // creation. The 109 below is the host's 100 plus the 9 earned.
    host.answers["getTodayDate"] = std::string("13");
    countStars();
    child.tap("share");
    for (const char* shown : {"jinpai.png", "本次获得9", "Lily", "109", "13"}) EXPECT_TRUE(child.sees(shown)) << shown;
    EXPECT_FLOAT_EQ(child.waitFor("QRCord").scaledSize().width, 165);
    // This tap comes before the host has been sent the picture and must not leave the screen.
    child.tap("resultClose");
    EXPECT_FALSE(host.isBack());

    child.waitUntil([this] { return host.count("sendMSG_XIULIAN_Share") == 1; });
    EXPECT_FALSE(child.sees("shareLayer"));
    EXPECT_EQ(host.last("sendMSG_XIULIAN_Share").argument(), writable.path() + "captureScreen.png");
    const Image picture = Image::load(writable.path() + "captureScreen.png").value();
    EXPECT_EQ(picture.pixel(540, 1920 - 150), kWhite) << "the card's board";

    child.wait(3.1);
    child.tap("share");
    EXPECT_TRUE(child.sees("shareLayer"));
}

TEST_F(ResultScreen, TheCardShowsTheDaysThatTheUploadAddedHoweverSoonItIsAnswered) {
    std::vector<float> unitPlaces;
    for (const double delay : {0.0, 0.5}) {
        host.uploadDelay = delay;
        // Set again on each pass, because the one before left it at 10.
        host.answers["getTodayDate"] = std::string("9");
        show(9, 10);
        host.answers["getTodayDate"] = std::string("10");
        countStars();
        child.tap("share");
        EXPECT_EQ(dynamic_cast<Label&>(child.waitFor("studyLabelNum")).text(), "10") << delay;
        unitPlaces.push_back(child.waitFor("天").x());
    }
    // The count grows from one digit to two, yet the unit must stand in the same place whether the
    // answer came at once or after half a second.
    EXPECT_EQ(unitPlaces.front(), unitPlaces.back()) << "the card is laid out for the first count";
}

TEST_F(ResultScreen, AFailedCaptureHidesTheCardAndGivesTheButtonsBack) {
    show(1, 1);
    countStars();
    // Without a display there is nothing to capture.
    child.tap("share");
    child.wait(2);
    EXPECT_FALSE(child.sees("shareLayer"));
    EXPECT_EQ(host.count("sendMSG_XIULIAN_Share"), 0);
    child.tap("resultClose");
    EXPECT_TRUE(host.isBack());
}

}  // namespace
}  // namespace testing_support
