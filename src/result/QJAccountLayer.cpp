/*
 * Sets up the result of a run and then waits for two things that may come in either order: the
 * host's answer to the upload, and the child starting the star counter. init works out stars,
 * coins and medal and builds the board; onEnter sends the result off and asks for the QR code. The
 * answer lets the reels stop and brings the close button. The stopped reels lead to coinCount and,
 * after the celebration, to showShare. Sharing shows the card, captures the screen and hands the
 * picture to the host.
 */
#include "result/QJAccountLayer.h"

#include <utility>

#include "app/AppSession.h"
#include "app/ErrorText.h"
#include "interface/QJInterface.h"
#include "result/CoinRow.h"
#include "shared/ResumeFile.h"

namespace zorbi {
namespace {

constexpr int kBoardZ = 10;
// Higher than the dimming layer and the board, which share kBoardZ, so that the card covers both
// when the screen is captured.
constexpr int kCardZ = 10000;
constexpr float kButtonFadeTime = 0.15F;
constexpr float kShareOfferDelay = 0.1F;
constexpr float kCardShownTime = 0.5F;
constexpr float kHandOverDelay = 0.5F;
constexpr float kShareAgainDelay = 3;
constexpr const char* kClosePicture = "res/Account/close.png";

// addButtons leaves both buttons hidden, disabled and at opacity 0, so all three steps are needed
// before one can be seen and tapped.
void offer(Button& button) {
    button.setVisible(true);
    button.setEnabled(true);
    button.run(act::fadeIn(kButtonFadeTime));
}

}  // namespace

Ref<QJAccountLayer> QJAccountLayer::create(const HomeWorkResultMap& result) {
    return makeGuarded<QJAccountLayer>({"QJAccountLayer.cpp", "init"}, result);
}

QJAccountLayer::~QJAccountLayer() { textures::dropUnused(); }

void QJAccountLayer::init(const HomeWorkResultMap& result) {
    AppSession& session = AppSession::get();
    // A true left over from an earlier run would let showShare pass before this run's code is
    // ready.
    session.qrReady = false;
    result_ = result;
    paperId_ = session.getPaperID();
    stars_ = session.getHaveStarCount();
    // This figure goes into the upload. The host's answer replaces it in upCoinSuccess; after a
    // failed upload it is the one shown.
    coins_ = coinsFor(stars_, session.getModel(), QJInterface::getAdditionNumber());
    const std::optional<Medal> medal = medalFor(stars_, session.getAllStarCount());

    for (const char* sheet : {"Account", "star", "stars", "qjnumber"}) {
        frames::addSheet(fmt::format("res/Account/{}.plist", sheet));
    }
    add(ColorLayer::create(kBlack.withAlpha(220)), {.z = kBoardZ});
    board_ = add(Layer::create(), {.z = kBoardZ});
    addMedal(medal);
    addButtons();
    // The counter keeps a reference to the board, so the board must exist by now.
    counter_.emplace(*board_, stars_, [this] { coinCount(); });
    initShareLayer(medal);

    if (medal) audio::playEffect(medal->praise);
    audio::playEffect("gamePublic/audio/hurrah.mp3");
}

void QJAccountLayer::addMedal(const std::optional<Medal>& medal) {
    const auto addRing = [this](const char* frame, int z, float turnTime) {
        board_->add(Sprite::fromSheet(frame), {.at = percent(48, 78), .z = z})
            ->run(act::forever(act::rotateBy(turnTime, 360)));
    };
    addRing("apertureIn.png", 20, 10);
    addRing("apertureOut.png", 30, 6);
    addBurst(*board_, "res/Account/1.plist", 3, {.at = percent(48, 81), .scale = 3, .z = 15});
    board_->add(Sprite::fromSheet("red.png"), {.at = percent(49, 72), .z = 50});

    if (!medal) return;
    board_->add(Sprite::fromSheet(medal->frame), {.at = percent(48, 81), .z = 40, .name = "medal"});
    board_->add(Sprite::fromSheet(medal->wordFrame), {.at = percent(48, 75), .z = 60});
}

void QJAccountLayer::addButtons() {
    // It is the only way out, and could not be tapped without a picture.
    const char* closePicture = frames::ofFile(kClosePicture) ? kClosePicture : "gamePublic/image/close.png";
    closeButton_ = board_->add(Button::create({closePicture}, [this] { clickClose(); }),
                               {.at = percent(17, 7), .z = 30, .name = "resultClose", .opacity = 0, .visible = false});
    shareButton_ =
        board_->add(Button::create({"res/Account/share.png", "res/Account/shared.png"}, [this] { clickShare(); }),
                    {.at = percent(87, 7), .z = 30, .name = "share", .opacity = 0, .visible = false});
    shareLight_ = board_->add(Sprite::orEmpty("res/Account/shareLight.png"), {.at = percent(87, 7.5F), .z = 25});
    // Also hides the light behind the share button, which was added visible.
    setButtonEnable(false);
}

void QJAccountLayer::initShareLayer(const std::optional<Medal>& medal) {
    card_ = add(make<ShareCard>(stars_, medal), {.z = kCardZ, .name = "shareLayer", .visible = false});
}

void QJAccountLayer::setButtonEnable(bool enabled) {
    closeButton_->setEnabled(enabled);
    shareButton_->setEnabled(enabled);
    shareLight_->setVisible(enabled);
}

void QJAccountLayer::onEnter() {
    swallowTouches();
    // Sent on entering and not in init: the answers use card_, counter_ and closeButton_
    // unchecked, and by now all three are built.
    QJInterface::setHarvestCoinAndStar(result_, paperId_, coins_, stars_);
    QJInterface::createQRImage();
}

// The coins are stored before uploadAnswered lets the reels stop, so that coinCount finds the
// host's figure. Only 0 coins together with the flag mean the weekly limit; 0 without it just
// leaves out the coin row.
void QJAccountLayer::upCoinSuccess(bool flag, int coins) {
    coins_ = coins;
    if (flag && coins == 0) weeklyLimitReached_ = true;
    card_->refreshLearningDays();
    uploadAnswered();
}

void QJAccountLayer::upCoinFail() {
    QJInterface::showHttpPostFailedAlertView("目前没有网络，连接网络计算得星!", "好");
    // A failure counts as an answer too; otherwise the reels would turn on and the close button
    // would stay hidden.
    uploadAnswered();
}

void QJAccountLayer::uploadAnswered() {
    // A second answer must not fade the close button in again, or enable it while a share is under
    // way.
    if (std::exchange(uploadAnswered_, true)) return;
    counter_->allowToStop();
    offer(*closeButton_);
}

void QJAccountLayer::coinCount() {
    if (weeklyLimitReached_) {
        addWeeklyLimitNotice(*board_);
    } else if (coins_ > 0) {
        addCoinRow(*board_, coins_);
    }
    // Set before the wait, so that a showShare called from elsewhere during the celebration
    // already gets through.
    coinsShown_ = true;
    after(counter_->celebrationTime(), [this] { showShare(); });
}

void QJAccountLayer::clickClose() const {
    ResumeFile(QJInterface::getUserId(), paperId_).remove();
    QJInterface::clickBackToAppController();
}

void QJAccountLayer::showShare() {
    // The coins are shown only after the upload's answer.
    if (!AppSession::get().qrReady || !coinsShown_) return;
    // Comes before the check below, so that a repeated call still fetches the picture anew.
    card_->showQRCode();
    // Offering it again could bring the button back while a share is under way.
    if (std::exchange(shareOffered_, true)) return;
    after(kShareOfferDelay, [this] {
        shareLight_->setVisible(true);
        offer(*shareButton_);
    });
}

void QJAccountLayer::clickShare() {
    setButtonEnable(false);
    card_->setVisible(true);
    // The capture takes what is on the screen, so the card is given half a second there first.
    // Both buttons stay off until afterCapture knows the outcome.
    after(kCardShownTime, [this] {
        Director::get().captureScreen("captureScreen.png",
                                      [this](bool success, const std::string& path) { afterCapture(success, path); });
    });
}

void QJAccountLayer::afterCapture(bool success, const std::string& path) {
    card_->setVisible(false);
    if (!success) {
        setButtonEnable(true);
        return;
    }
    // The picture is handed over 0.5 seconds after the capture and the buttons return 3 seconds
    // later, however the share went. The path is copied because the reference may not outlast this
    // call.
    run(act::sequence(
        act::delay(kHandOverDelay), [path] { QJInterface::shareToWeChatFriendsView(path); },
        act::delay(kShareAgainDelay), [this] { setButtonEnable(true); }));
}

}  // namespace zorbi
