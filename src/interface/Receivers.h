#pragma once

#include <string>

#include "app/LiveInstance.h"

// How the host's answers reach a screen without the facade knowing any. Each of these is a further public base of a
// layer.

namespace zorbi {

/// The owner of the current recording. 9 is not used.
enum class RecordID {
    RepeatLayer = 1,
    ReadSentence = 2,
    RoleRepeat = 3,
    ListenSelectPictureAndRecord = 4,
    LookSelectWordAndRead = 5,
    SpellSentence = 6,
    SpellWord = 7,
    DuologueAndRead = 8,
    PicWordDuologue = 10,
    PicDuologue = 11,
    PicWordSpeak = 12,
    PicSpeak = 13,
    RoleSelfRead = 14,
    RoleMakeSentence = 15,
    PhonicsWord = 16,
    PhonicSentence = 17,
    SelectAndSpeak = 18,
    ImgWordSpeak = 19,
};

/// A recording ends either as finished and then played back, or as no voice.
class RecordingReceiver {
public:
    virtual ~RecordingReceiver() = default;

    /// Finished; `path` is the child's recording.
    virtual void recordSuccessCallBack(const std::string& path) = 0;
    /// Played back: the score is ready.
    virtual void playRecordAudioFinishedCallBack() = 0;
    /// No voice.
    virtual void recordFailCallBack() = 0;
};

/// The same three answers under the names that the speaking game and the speaking test item give them.
class GameRecordingReceiver : public RecordingReceiver {
public:
    virtual void maciIpadChangePlay() = 0;
    virtual void doubleHaveVoice() = 0;
    virtual void doubleNOVoice() = 0;

private:
    void recordSuccessCallBack(const std::string& /*path*/) final { maciIpadChangePlay(); }
    void playRecordAudioFinishedCallBack() final { doubleHaveVoice(); }
    void recordFailCallBack() final { doubleNOVoice(); }
};

/// The live layer of a record id.
LiveSlot& recordingSlot(RecordID id);
template <RecordID id>
LiveSlot& recordingSlot() {
    return recordingSlot(id);
}

/// Makes `layer`, a `RecordingReceiver`, the live one of its id, and that id the current one. For the base of a family,
/// which knows its kind's id only as a value.
void receiveRecordings(RecordID id, engine::Node& layer);

/// `getInstence` and `setInstence` of a recording kind:
/// `class QJSC_PicSpeak : public Dialogue, public LiveRecorder<QJSC_PicSpeak, RecordID::PicSpeak>`. Its set-up calls
/// `becomeLive()`, unless its base calls `receiveRecordings`.
template <class T, RecordID id>
class LiveRecorder : public LiveInstance<T, recordingSlot<id>> {
public:
    static constexpr RecordID kRecordID = id;

protected:
    void becomeLive() { receiveRecordings(id, static_cast<T&>(*this)); }
};

/// Found as the running scene's child of this name.
class ScoreDisplay {
public:
    static constexpr const char* kNodeName = "RunningScene";
    virtual ~ScoreDisplay() = default;

    virtual void showScroe(float score) = 0;
};

/// Found as the running scene's child of this name.
class UploadReceiver {
public:
    static constexpr const char* kNodeName = "endLayer";
    virtual ~UploadReceiver() = default;

    virtual void upCoinSuccess(bool flag, int coins) = 0;
    virtual void upCoinFail() = 0;
    /// The QR picture is ready.
    virtual void showShare() = 0;
};

/// Found as the live `LiveVideoPage`.
class VideoEndReceiver {
public:
    virtual ~VideoEndReceiver() = default;

    virtual void playEnd() = 0;
};

template <class T>
using LiveVideoPage = LiveInstance<T, liveSlotOf<VideoEndReceiver>>;

}  // namespace zorbi
