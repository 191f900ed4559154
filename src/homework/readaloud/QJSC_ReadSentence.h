#pragma once

#include <string>
#include <vector>

#include "homework/speech/ReadPhase.h"

namespace zorbi {

/// The child hears a sentence and reads it aloud. A tap on the picture plays it again.
class QJSC_ReadSentence final : public QJ_HWBaseLayer,
                                public ReadPhase,
                                public LiveRecorder<QJSC_ReadSentence, RecordID::ReadSentence> {
public:
    static Ref<QJSC_ReadSentence> createLayer(const ValueMap& question, float delay);
    QJSC_ReadSentence() : ReadPhase(static_cast<QJ_HWBaseLayer&>(*this)) {}

private:
    void initView(const ValueMap& question) override;
    void onEnter() override;
    void beginQuestion() override { BeginSpeak(); }
    void onTouch(Vec2 point) override;
    void replayModel() override { playQuestionAudio(); }
    void silenceModel() override;

    void BeginSpeak();
    void playQuestionAudio();

    std::string sentence_;
    std::vector<std::string> clips_;
    bool opensWithClips_ = true;
    Ref<Sprite> picture_;
};

}  // namespace zorbi
