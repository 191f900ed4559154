#pragma once

#include "homework/LightWrongSprite.h"
#include "homework/dialogue/DialogueLayer.h"

namespace zorbi {

/// The child repeats every line by ear. The speakers stand as named heads, and no words are shown.
class QJSC_RepeatLayer final : public DialogueLayer, public LiveRecorder<QJSC_RepeatLayer, RecordID::RepeatLayer> {
public:
    static Ref<QJSC_RepeatLayer> createLayer(const ValueMap& question, float delay);
    QJSC_RepeatLayer();

private:
    std::vector<DialoguePart> readParts(const ValueMap& question) override;
    float furnishPart(Layer& page) override;
    void onEnter() override;
    void beginPart() override;
    void BeginSpeak() override;
    Node& speaker() const override;
    void shakeSpeaker() override;
    void endDialogue(Outcome lastLine) override;
    void onTouch(Vec2 point) override;

    std::vector<Ref<Sprite>> heads_;
    /// Made at the first failure. This kind never lights it.
    Ref<LightWrongSprite> hintSign_;
};

}  // namespace zorbi
