#pragma once

#include <vector>

#include "homework/QJ_HWBaseLayer.h"
#include "shared/DialoguePart.h"

namespace zorbi {

/// Plays a dialogue part by part, with a light behind whoever speaks. Hearing it out earns the star; after that a tap
/// on the picture plays it again.
class QJSC_ListeningLayer final : public QJ_HWBaseLayer {
public:
    static Ref<QJSC_ListeningLayer> createLayer(const ValueMap& question, float delay);

private:
    void initView(const ValueMap& question) override;
    float startOffset() const override;
    void beginQuestion() override { BeginSpeak(); }
    void onTouch(Vec2 point) override;

    /// Builds that part on a new sheet, which becomes the current one.
    void initHead(std::size_t part);
    void BeginSpeak();
    void nextSpeaker();
    void nextPart();
    void endDialogue();

    std::vector<DialoguePart> parts_;
    std::size_t part_ = 0;
    std::size_t line_ = 0;
    Ref<Layer> sheet_;
    Ref<Sprite> picture_;
    std::vector<Vec2> headPlaces_;
    Ref<Sprite> light_;
    bool playing_ = true;
    bool heardOut_ = false;
};

}  // namespace zorbi
