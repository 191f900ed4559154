/*
 * Drives a loading screen from the first poll to the homework run. A timer polls the session until
 * the lesson is there, then the sounds are preloaded, the percentage climbs step by step, and the
 * next scene opens. A lost network, an unreadable lesson or a missing scene ends in an exit
 * instead. The subclass must add the status label in its constructor, since the later stages write
 * to it.
 */
#include "loading/LoadingScreen.h"

#include "app/AppSession.h"
#include "app/ErrorText.h"
#include "app/PersonalApi.h"
#include "homework/QJSC_HomeWorkScene.h"
#include "interface/QJInterface.h"
#include "loading/LessonResources.h"
#include "shared/FileNames.h"

namespace zorbi {
namespace {

constexpr const char* kPollTimer = "listeningDownLoad";
constexpr float kStepTime = 0.03F;
constexpr float kReadyGoTime = 1.5F;

}  // namespace

float loadingPercentage(int downloadShare, int stepsDone, int steps) {
    // Multiplied before it is divided, so that a step that reaches a whole number shows it: 53 / 100 × 100 in single
    // precision falls just short of 53.
    const float room = downloadShare == 0 ? 100.0F : 50.0F;
    // With a share of 50, step 10 of 40 gives 50 + 10 × 50 / 40 = 62.5. The number of steps must
    // not be 0.
    return static_cast<float>(downloadShare) + static_cast<float>(stepsDone) * room / static_cast<float>(steps);
}

LoadingScreen::LoadingScreen(const Settings& settings) : settings_(settings) {
    audio::stopAll();
    frames::clear();
    textures::clear();
    seedRandomFromMilliseconds();
    // Progress left from an earlier download would otherwise be taken for this one's.
    AppSession::get().setZipProgress(0);

    add(ColorLayer::create(kOffWhite), {.z = -1});
    board_ = add(make<TileBoard>([this](Tile& tile) { tileTapped(tile); }), {.z = 5});
}

// Only the game's sounds go. The lesson's sounds were not recorded here and stay loaded for the
// homework run.
LoadingScreen::~LoadingScreen() {
    for (const std::string& name : gameSounds_) audio::unloadEffect(name);
}

Ref<Scene> LoadingScreen::sceneOf(const Ref<LoadingScreen>& screen) {
    auto scene = Scene::create();
    scene->add(screen);
    return scene;
}

void LoadingScreen::addStatusLabel(const Placement& placement, float fontSize, Color color) {
    statusLabel_ = add(Label::create(status_, {.font = kStatusFont, .size = fontSize, .color = color}), placement);
    statusLabel_->setZ(2);
}

// The percentage is joined to a copy, so status_ keeps its bare text for the next call.
void LoadingScreen::showProgress(float percentage) { statusLabel_->setText(status_ + percentText(percentage)); }

std::string LoadingScreen::percentText(float percentage) { return fmt::format("{}%", static_cast<int>(percentage)); }

void LoadingScreen::preloadGameSound(const std::string& name) {
    audio::preloadEffect(name);
    gameSounds_.push_back(name);
}

void LoadingScreen::onEnterFinished() {
    if (AppSession::get().getModel() == 1) QJInterface::practiceDownLoad();
    startTimer(
        kPollTimer, settings_.pollInterval, [this] { listeningDownLoad(); }, settings_.firstPoll);
}

void LoadingScreen::listeningDownLoad() {
    const AppSession& session = AppSession::get();
    bool ready = session.getFileIsExist();
    // A lesson that is there at the first poll needed no download, so its progress means nothing.
    if (++pollCount_ > 1) {
        // Whole-number halves: a progress of 99 gives 49, and 100 gives 50.
        downloadShare_ = session.getZipProgress() / 2;
        showProgress(static_cast<float>(downloadShare_));
        if (settings_.waitsForProgress && session.getZipProgress() != 100) ready = false;
    }

    if (ready) {
        // A lesson that is ready opens even when the network is gone, for the network is asked
        // about only while something is still awaited.
        loadResource();
    } else if (!session.getNet()) {
        stopTimer(kPollTimer);
        leaveForLostNetwork();
    }
}

void LoadingScreen::loadResource() {
    // Stopped first, so that no further poll can start the loading a second time.
    stopTimer(kPollTimer);
    status_ = "资源加载中...";
    statusLabel_->setText(status_);

    const auto readLesson = [this] {
        const auto lesson = LessonResources::of(files::readPropertyList(PersonalApi::getGamePath(res::kHomeWorkList)));
        for (const std::string& sound : lesson.sounds) audio::preloadEffect(sound);
        numberOfSprites_ = static_cast<int>(lesson.spriteNames.size());
    };
    // Covers a list that cannot be read as well as one with missing keys. On failure the steps
    // never begin, so numberOfSprites_ is not used as a divisor while it is 0.
    if (!runGuarded({settings_.sourceFile, "loadResource"}, readLesson, "loadResource error!")) {
        showErrorAndLeave();
        return;
    }
    QJInterface::sbc_initSBC();
    loadingCallBack();
}

void LoadingScreen::loadingCallBack() {
    // Counted before it is shown, so the first call already displays step 1 and the last one
    // reaches numberOfSprites_. With 53 pictures there are 52 pauses of 0.03 seconds, about 1.6
    // seconds in all.
    showProgress(loadingPercentage(downloadShare_, ++numberOfLoadSprites_, numberOfSprites_));

    if (numberOfLoadSprites_ < numberOfSprites_) {
        after(kStepTime, [this] { loadingCallBack(); });
    } else {
        audio::playEffect("gamePublic/audio/ready_go.mp3");
        after(kReadyGoTime, turnToHelloScene);
    }
}

void LoadingScreen::turnToHelloScene() {
    textures::dropUnused();
    if (auto scene = QJSC_HomeWorkScene::createScene()) {
        Director::get().runScene(std::move(scene));
    } else {
        showErrorAndLeave();
    }
}

}  // namespace zorbi
