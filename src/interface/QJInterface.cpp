/*
 * Turns the screens' requests into JNItools calls and hands the host's answers back to the layer
 * that waits for them. What has to last between a request and its answer, such as the current
 * record id, the tap flag and the speech details, sits in AppSession. A recording answer finds its
 * layer through the slot of the current record id, while scores and upload answers look for a
 * named child of the running scene. So the record id has to be set before recording starts, or the
 * answer goes to the slot of another id.
 */
#include "interface/QJInterface.h"

#include "app/AppSession.h"
#include "app/PersonalApi.h"
#include "interface/JNItools.h"

namespace zorbi {
namespace {

/// Until then a tap cannot end a recording, so that a double tap on the microphone does not end it at once.
constexpr float kShortestRecording = 1;

constexpr int kGameLeft = 1;
constexpr int kGameFinished = 2;

// Null when no scene is running. The callers test the result, so an answer that arrives between
// two scenes is dropped.
template <class Receiver>
Receiver* childOfScene() {
    const Scene* scene = Director::get().runningScene();
    return scene ? scene->child<Receiver>(Receiver::kNodeName) : nullptr;
}

// The slot is chosen by the id that is current when the answer arrives, not when the recording
// began. The layer has RecordingReceiver as a further base, so only a dynamic_cast gets across to
// it; an empty slot or a layer without that base gives null.
RecordingReceiver* recordingReceiver() {
    if (!Director::get().runningScene()) return nullptr;
    return dynamic_cast<RecordingReceiver*>(recordingSlot(static_cast<RecordID>(QJInterface::getRecordID())).get());
}

void showScore(float score) {
    if (auto* display = childOfScene<ScoreDisplay>()) display->showScroe(score);
}

// The host's method answers with text, which Value turns into a whole number.
int hostNumber(const char* method) {
    return Value(JNItools::callJavaStaticStringMathodgetstring(hostClass::kCommonUtil, method)).asInt();
}

}  // namespace

QJInterface* QJInterface::getInstence() {
    static QJInterface facade;
    return &facade;
}

// Recording.

void QJInterface::setRecordID(RecordID id) { AppSession::get().setRecordGameID(static_cast<int>(id)); }
int QJInterface::getRecordID() { return AppSession::get().getRecordGameID(); }

void QJInterface::sbc_initSBC() { JNItools::callJavaStaticVoidMethod_Record("sendMSG_SBC_initEngine"); }
void QJInterface::sbc_delloc() { JNItools::callJavaStaticVoidMethod_Record("sendMSG_SBC_destroyEngine"); }
bool QJInterface::SBC_isOpenMicrophone() { return JNItools::callJavaMathod_RecordManager_isOpenMicrophone(); }

// The host takes the kind as a number: 1 for a word, 0 for anything else.
void QJInterface::sbc_InitRecordValue(bool isWord, const std::string& text) {
    JNItools::callJavaMathod_RecordManager_InitTextValue(text, isWord ? 1 : 0);
}

void QJInterface::sbc_setMaxRecordTime(float seconds) { JNItools::callJavaMathod_setRecordMaxTime(seconds); }

void QJInterface::sbc_setRecordAudioFilePath(const std::string& path) {
    JNItools::callJavaMathod_RecordManager_setRecordAudioFilePath(path);
}

void QJInterface::setTemporarySavePathTrue() { JNItools::callJavaMathod_RecordManager_setTemporarySavePathTrue(); }
void QJInterface::setTemporarySavePathFalse() { JNItools::callJavaMathod_RecordManager_setTemporarySavePathFalse(); }

// The session is reset before the host is told to start, so that details left from the last
// recording are not taken for those of this one.
void QJInterface::sbc_beginRecord() {
    AppSession& session = AppSession::get();
    session.recordingBusy = true;
    session.endByTouch = false;
    session.speechDetails = {};
    // A tap after 0.4 seconds still finds endByTouch false; one after 1.2 seconds finds it true,
    // unless it was cleared again. Without a running scene no timer is set.
    if (Scene* scene = Director::get().runningScene()) {
        scene->after(kShortestRecording, [] { AppSession::get().endByTouch = true; });
    }
    JNItools::callJavaMathod_RecordManager_beginRecord();
}

void QJInterface::touchToEndRecrod() { JNItools::callJavaMathod_RecordManager_stopRecord2(); }
void QJInterface::sbc_stopRecord() { JNItools::callJavaMathod_RecordManager_stopRecord(); }

// The host gives a whole number, so the score has no fraction in spite of its type.
float QJInterface::sbc_getScore() {
    return static_cast<float>(JNItools::callJavaStaticIntegerMathod_Record("sendMSG_SBC_audioAnalysis"));
}

std::string QJInterface::getLastRecordAudio(const std::string& /*unused*/) {
    return JNItools::callJavaMathod_getLastRecordAudio();
}

void QJInterface::stopRecordAudioPlay() { JNItools::callJavaMathod_RecordManager_stopAudio2(); }
void QJInterface::setXS_canPlayTrue() { JNItools::callJavaMathod_RecordManager_setCanPlayTrue(); }

// Files, pictures and audio.

void QJInterface::addSearchPath() { files::addSearchPath(""); }
std::string QJInterface::getDownResourcePath(const std::string& name) { return files::fullPath(name); }
std::string QJInterface::getUserHeadPicture() { return files::fullPath("userhead.png"); }
std::string QJInterface::getQRImage() { return files::fullPath("qrimage0.png"); }

// The name is resolved to a full path before the host gets it. The number is handed on as it is;
// the text is dropped.
float QJInterface::getAudioDuration(const std::string& name, int unusedNumber, const std::string& /*unusedText*/) {
    return JNItools::callJavaMathod_RecordManager_getRecordAudioDuration(files::fullPath(name), unusedNumber);
}

Ref<Sprite> QJInterface::maskedSprite(Sprite* mask, Sprite* picture) {
    return PersonalApi::maskedSprite(mask, picture);
}

// Results, sharing and video.

void QJInterface::setHarvestCoinAndStar(const HomeWorkResultMap& result, const std::string& paperId, int coins,
                                        int stars) {
    JNItools::callJavaStaticIntegerMathod_uploadData(result, paperId, coins, stars);
}

void QJInterface::createQRImage() { JNItools::call_GameActivity_updateQRCode(); }
void QJInterface::shareToWeChatFriendsView(const std::string& path) { JNItools::callJavaMathod_xiulianShare(path); }

// The grades go out first, because leaving ends the Director and returns to the host.
void QJInterface::uploadingGrade(const std::string& paperId, int seconds, const std::vector<TopicResult>& results) {
    JNItools::callUploadingGrade(paperId, seconds, gradesJson(results));
    clickBackToAppController();
}

void QJInterface::androidPlayVideo(const std::string& location, const std::string& title) {
    JNItools::callJavaStaticPlayVideo(location, title);
}

// The user and the session.

std::string QJInterface::getEnglishName() {
    return JNItools::callJavaStaticStringMathodgetstring(hostClass::kUserService, "getUserEngName");
}

std::string QJInterface::getUserId() {
    return JNItools::callJavaStaticStringMathodgetstring(hostClass::kJava2Mivra, "getUserId");
}

int QJInterface::getContinualDay() { return hostNumber("getTodayDate"); }
int QJInterface::getAllDaysStars() { return hostNumber("getStarALlNumForMivra"); }
float QJInterface::getAdditionNumber() { return AppSession::get().getAdditionNum(); }
bool QJInterface::isPaperTest() { return JNItools::callJavaMathod_getIsPaperTest(); }

// Leaving.

void QJInterface::clickBackToAppController() {
    audio::stopAll();
    Director::get().end();
    JNItools::callJavaPaseKeyBack();
}

// Reports 2 for a finished game and 1 for one that was left. Unlike clickBackToAppController, it
// does not end the Director.
void QJInterface::intensiveReadingComplete(int /*unusedCode*/, bool finished) {
    audio::stopAll();
    JNItools::callClickBack(finished ? kGameFinished : kGameLeft);
}

// The host's answers.

void QJInterface::transferResultDetail(const std::string& json, bool valid) {
    AppSession::get().speechDetails = SpeechDetails::parse(json, valid);
}

void QJInterface::recordFinishedCallBack(const std::string& path) {
    if (auto* receiver = recordingReceiver()) receiver->recordSuccessCallBack(path);
}

// Without a scene the host is not even asked for the score. Otherwise the receiver hears first,
// and then the score is fetched and shown, even if no receiver was found.
void QJInterface::playRecordVoiceCallBack() {
    if (!Director::get().runningScene()) return;
    if (auto* receiver = recordingReceiver()) receiver->playRecordAudioFinishedCallBack();
    showScore(sbc_getScore());
}

// Silence is shown as a score of 0, without asking the host for one.
void QJInterface::noVoiceOvertimeCallBack() {
    if (auto* receiver = recordingReceiver()) receiver->recordFailCallBack();
    showScore(0);
}

void QJInterface::setAllowEndTouchRecordFalse() { AppSession::get().endByTouch = false; }

void QJInterface::uploadDataSuccess(bool flag, int coins) {
    if (auto* screen = childOfScene<UploadReceiver>()) screen->upCoinSuccess(flag, coins);
}

void QJInterface::uploadDataFail() {
    if (auto* screen = childOfScene<UploadReceiver>()) screen->upCoinFail();
}

// The flag is set before the lookup, so the news is kept in the session even when no end layer is
// there to be told.
void QJInterface::setQRSucceedTrue() {
    AppSession::get().qrReady = true;
    if (auto* screen = childOfScene<UploadReceiver>()) screen->showShare();
}

// The page is found through its own live slot, not by a node name as the upload screen is.
void QJInterface::playVideoFinished() {
    if (auto* page = LiveVideoPage<VideoEndReceiver>::getInstence()) page->playEnd();
}

}  // namespace zorbi
