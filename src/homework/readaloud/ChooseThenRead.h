#pragma once

#include <string>

#include "homework/choice/ChoiceLayer.h"
#include "homework/speech/ReadPhase.h"

namespace zorbi {

/// A choice that leads to a reading. Only the reading counts: it files the record and earns the star.
class ChooseThenRead : public ChoiceLayer, public ReadPhase {
protected:
    ChooseThenRead(Judging judging, Channel questionChannel)
        : ChoiceLayer(judging, questionChannel), ReadPhase(static_cast<QJ_HWBaseLayer&>(*this)) {}

    /// Takes the reading's keys, and throws when there are options but none is right. Call it after adding them.
    void readReading(const ValueMap& question);

    /// Fades the other boards away, takes `kept` through `exit`, removes it and calls `initReadSentenceView`.
    void leaveChoice(Node& kept, ActionPtr exit);
    virtual void initReadSentenceView() = 0;
    /// Adds the text and the microphone, and plays the model after `delay`. A tap on `picture` plays it again.
    void beginReading(Node& picture, float delay);
    /// Whether a tap reaches the picture and the microphone now.
    virtual bool takesReadingTaps() const = 0;

private:
    void onReveal() final {}
    void onTouch(Vec2 point) final;
    void replayModel() final { audio::playEffect(modelAudio_); }
    void silenceModel() final { audio::stopEffects(); }
    void onFailedReading() final { read_ShowWrongLight(); }
    void BeginSpeak();
    void read_ShowWrongLight();

    std::string modelAudio_;
    std::string referenceText_;
    /// Null while the child is still choosing.
    Ref<Node> readPicture_;
};

}  // namespace zorbi
