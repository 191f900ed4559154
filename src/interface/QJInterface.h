#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Sprite.h"
#include "interface/Receivers.h"
#include "interface/Results.h"

namespace zorbi {

/// The screens' way to the host, and the way of the host's answers back to them. It has no state, so
/// `QJInterface::sbc_getScore()` and `QJInterface::getInstence()->sbc_getScore()` are the same.
class QJInterface {
public:
    static QJInterface* getInstence();

    // Recording.

    static void setRecordID(RecordID id);
    static int getRecordID();
    /// Start and shut down the host's speech engine.
    static void sbc_initSBC();
    static void sbc_delloc();
    static bool SBC_isOpenMicrophone();
    /// What the next recording is scored against.
    static void sbc_InitRecordValue(bool isWord, const std::string& text);
    static void sbc_setMaxRecordTime(float seconds);
    static void sbc_setRecordAudioFilePath(const std::string& path);
    static void setTemporarySavePathTrue();
    static void setTemporarySavePathFalse();
    /// Marks the session as recording; a second later a tap may end the recording.
    static void sbc_beginRecord();
    /// Ends the recording now; the host answers as usual.
    static void touchToEndRecrod();
    static void sbc_stopRecord();
    static float sbc_getScore();
    static std::string getLastRecordAudio(const std::string& unused = {});
    static void stopRecordAudioPlay();
    static void setXS_canPlayTrue();

    // Files, pictures and audio. The paths are full ones, and empty when there is no such file.

    static void addSearchPath();
    static std::string getDownResourcePath(const std::string& name);
    static std::string getUserHeadPicture();
    static std::string getQRImage();
    /// Seconds.
    static float getAudioDuration(const std::string& name, int unusedNumber = 0, const std::string& unusedText = {});
    static engine::Ref<engine::Sprite> maskedSprite(engine::Sprite* mask, engine::Sprite* picture);

    // Results, sharing and video.

    static void setHarvestCoinAndStar(const HomeWorkResultMap& result, const std::string& paperId, int coins,
                                      int stars);
    static void createQRImage();
    static void shareToWeChatFriendsView(const std::string& path);
    /// Also leaves to the host.
    static void uploadingGrade(const std::string& paperId, int seconds, const std::vector<TopicResult>& results);
    static void androidPlayVideo(const std::string& location, const std::string& title);

    // The user and the session.

    static std::string getEnglishName();
    static std::string getUserId();
    static int getContinualDay();
    static int getAllDaysStars();
    static float getAdditionNumber();
    /// True turns the reviewer's mode of the test paper on.
    static bool isPaperTest();
    static bool getIsHaveStarAndCoin() { return true; }
    static bool isPad() { return false; }
    static bool isIphoneX() { return false; }

    // Leaving. Both stop all audio.

    /// Ends the engine.
    static void clickBackToAppController();
    /// The reading games' way; the engine keeps running.
    static void intensiveReadingComplete(int unusedCode, bool finished);

    // The host's answers. One whose receiver is not on screen is dropped.

    static void transferResultDetail(const std::string& json, bool valid);
    static void recordFinishedCallBack(const std::string& path);
    static void playRecordVoiceCallBack();
    static void noVoiceOvertimeCallBack();
    static void setAllowEndTouchRecordFalse();
    static void uploadDataSuccess(bool flag, int coins);
    static void uploadDataFail();
    static void setQRSucceedTrue();
    static void playVideoFinished();

    // Services that this host does not have.

    static void composeAudio() {}
    static void practiceDownLoad() {}
    static void showHttpPostFailedAlertView(const std::string& /*message*/, const std::string& /*button*/) {}
    static void playMenuLayerBackMusic(int /*number*/) {}

private:
    QJInterface() = default;
};

}  // namespace zorbi
