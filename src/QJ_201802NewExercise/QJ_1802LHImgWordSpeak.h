#pragma once

#include "QJ_201802NewExercise/PaperMicrophone.h"
#include "QJ_201802NewExercise/SpeakerBubble.h"
#include "QJ_201802NewExercise/TestItem.h"
#include "interface/Receivers.h"
#include "shared/LessonText.h"

namespace zorbi {

/// "PicDuologue": hear one line of a dialogue and speak the other. The host records and scores it.
class QJ_1802LHImgWordSpeak final : public TestItem,
                                    public GameRecordingReceiver,
                                    public LiveRecorder<QJ_1802LHImgWordSpeak, RecordID::ImgWordSpeak> {
public:
    static Ref<QJ_1802LHImgWordSpeak> create();

    void maciIpadChangePlay() override;
    void doubleHaveVoice() override;
    void doubleNOVoice() override;

private:
    static constexpr int kTries = 2;
    /// The child's bubble is dimmed while there is no recording to hear.
    static constexpr int kDimmed = 40;

    // The data and the view: QJ_1802LHImgWordSpeak.cpp.

    Common getInfo(const ValueMap& keys) override;
    void initSpr() override;
    void addOtherSpeaker();
    void addChildSpeaker();
    void addMicrophone();
    /// Shows a text in the child's label, to the left of `neighbour`.
    void showChildText(const std::string& text, const Node& neighbour, float top);
    Vec2 blankPoint() const;

    // The recording and the check: QJ_1802LHImgWordSpeakRecording.cpp.

    ActionPtr opening() override;
    void exampleFunc() override;
    void touchBegan(Vec2 point) override;
    void exampleTouchBegan(Vec2 point) override;
    bool hasAnswer() const override;
    void checkedTooEarly() override { logCheck(); }
    bool judge() override;
    bool closesWhileJudging() const override { return true; }
    void checkCallBack() override;

    /// An action that moves the speaker's icon while `speech` lasts.
    static ActionPtr speak(SpeakerBubble& speaker, ActionPtr speech);
    void listenTo(SpeakerBubble& speaker, const std::string& path, float length);
    void listenToRecording();
    void toRecord();
    /// Hands the line to the host's scorer.
    void showQuestion() const;
    bool isWord() const { return isSingleWord(childLine_); }
    void recordEndToShow(bool haveVoice);
    void revealRight();
    void revealWrong();

    std::string contentImage_;
    std::string otherHead_;
    std::string otherShowText_;
    std::string childShowText_;  ///< With "_" for what the child must say.
    std::string childLine_;
    std::string childAudio_;

    Ref<SpeakerBubble> otherSpeaker_;
    Ref<SpeakerBubble> childSpeaker_;
    Ref<Label> childLabel_;
    Ref<PaperMicrophone> micGroup_;

    std::string recordingPath_;  ///< Empty unless the last recording had a voice.
    int recordCount_ = 0;        ///< Of those with a voice.
    bool awaitsAnswer_ = false;
};

}  // namespace zorbi
