#include "app/AppSession.h"

#include "app/ErrorText.h"
#include "app/FirstScene.h"
#include "app/PersonalApi.h"
#include "interface/JNItools.h"
#include "interface/QJInterface.h"

namespace zorbi {
namespace {

/// The host's answer holds over a game that it named before the start, unless it is no game at all.
void askForGame() {
    const int game = JNItools::callJavaStaticIntegerMathod_sendMSG_getType();
    if (game < gameId::kMemoryCards || game > gameId::kTestPaper) return;
    PersonalApi::readGameID = game;
    if (game == gameId::kTestPaper) return;
    PersonalApi::qiShu = JNItools::callJavaStaticIntegerMathod_sendMSG_getOrderNumber();
    files::addSearchPath(JNItools::callJavaStaticIntegerMathod_sendMSG_getSearchPath());
}

}  // namespace

AppSession& AppSession::get() {
    // Never destroyed: the host may call in until the very end of the process.
    static auto* session = new AppSession;
    return *session;
}

void AppSession::reset() {
    get() = AppSession();
    PersonalApi::readGameID = gameId::kUnset;
    PersonalApi::qiShu = 0;
}

SurfaceAttributes AppSession::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppSession::startUp() {
    Director& director = Director::get();
    if (!director.view()) director.setView(View::create("ZorbiLivingPlay"));
    director.setDesignSize(kPortraitDesign);
    audio::end();
    QJInterface::addSearchPath();

    // This wipes what the host reported too early: it reports these once the engine runs.
    downloadProgress_ = 0;
    networkUp_ = true;
    coinBonus_ = 1;
    lessonPresent_ = false;
    recordingBusy = false;
    endByTouch = false;

    askForGame();
    Ref<Scene> scene = createFirstScene(PersonalApi::readGameID, loadingType);
    PersonalApi::readGameID = 0;
    director.runScene(std::move(scene));
    return true;
}

void AppSession::enterBackground() {
    logDebug("我要进入后台了");
    Director::get().stopFrames();
    QJInterface::stopRecordAudioPlay();
    if (audio::isMusicPlaying()) audio::pauseMusic();
    audio::pauseEffects();
}

void AppSession::enterForeground() {
    logDebug("我要进入前台了");
    Director::get().startFrames();
    QJInterface::setXS_canPlayTrue();
    audio::resumeMusic();
    audio::resumeEffects();
}

void AppSession::callbackFailed(const std::exception& failure) {
    // The host has been told already, and may be showing a result that is perfectly good.
    const Director& director = Director::get();
    if (director.isSceneLeaving() && !director.isRunning()) return;
    setErrorText({"AppSession.cpp", "callbackFailed"}, failure);
    showErrorAndLeave();
}

void AppSession::startGame() { Director::get().runScene(createFirstScene(gameId::kUnset, kDefaultLoading)); }

void AppSession::setLoadingTypeAndPath(std::string type, const std::string& path) {
    loadingType = std::move(type);
    if (loadingType == kDefaultLoading) {
        loadingPath.clear();
    } else {
        loadingPath = path + (loadingType == kMusicLoading ? "/loading-music/" : "/loading-spell/");
    }
    logDebug("loading type: {}, loading path: {}", loadingType, loadingPath);
}

}  // namespace zorbi
