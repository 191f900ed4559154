#pragma once

#include <optional>
#include <string>

#include "homework/readaloud/ChooseThenRead.h"

namespace zorbi {

/// The child listens, picks one of two to four pictures and then reads a text about it. There is no practice after
/// the star.
class QJSC_ListenSelectPictureAndRecord final
    : public ChooseThenRead,
      public LiveRecorder<QJSC_ListenSelectPictureAndRecord, RecordID::ListenSelectPictureAndRecord> {
public:
    static Ref<QJSC_ListenSelectPictureAndRecord> createLayer(const ValueMap& question, float delay);
    QJSC_ListenSelectPictureAndRecord() : ChooseThenRead(Judging::AfterAWait, Channel::Music) {}

private:
    void initView(const ValueMap& question) override { initSelectView(question); }
    void initSelectView(const ValueMap& question);
    float playQuestionClip(const std::string& path) override;
    std::optional<float> onPick(const OptionBoard& option) override;
    void onRightAnswer(const OptionBoard& option) override { beginReadSentence(*option.board); }
    void afterReveal() override { beginReadSentence(*rightOption()->board); }
    void beginReadSentence(Node& board);
    void initReadSentenceView() override;
    bool takesReadingTaps() const override { return hasBeenOffered() && !isReading() && !hasPassed(); }

    Ref<Label> textLine_;
    std::string readImage_;
    bool playFlag_ = false;
};

}  // namespace zorbi
