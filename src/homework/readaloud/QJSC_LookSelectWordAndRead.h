#pragma once

#include <string>

#include "homework/readaloud/ChooseThenRead.h"

namespace zorbi {

/// The child picks the one of two words that goes with a picture; it then turns into the text to read.
class QJSC_LookSelectWordAndRead final
    : public ChooseThenRead,
      public LiveRecorder<QJSC_LookSelectWordAndRead, RecordID::LookSelectWordAndRead> {
public:
    static Ref<QJSC_LookSelectWordAndRead> createLayer(const ValueMap& question, float delay);
    QJSC_LookSelectWordAndRead() : ChooseThenRead(Judging::AtOnce, Channel::Effect) {}

private:
    void initView(const ValueMap& question) override;
    void onRightAnswer(const OptionBoard& option) override;
    void afterReveal() override;
    void beginReadWord(Node& board);
    void initReadSentenceView() override;
    bool takesReadingTaps() const override { return !revealed_ || hasBeenOffered(); }

    Ref<Sprite> picture_;
    /// Both are empty for none.
    std::string rightWordAudio_;
    std::string readImage_;
    bool revealed_ = false;
};

}  // namespace zorbi
