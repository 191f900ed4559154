#pragma once

#include "QJ_201802NewExercise/PaperLook.h"

namespace zorbi {

/// Follows the host's download, then sets the paper up behind itself and counts down to its start.
class QJ_1802LHLoading final : TextureSweeper, public Layer {
public:
    static Ref<QJ_1802LHLoading> create() { return make<QJ_1802LHLoading>(); }
    QJ_1802LHLoading();

private:
    /// Builds the texts and the board of the countdown.
    void getInfo();
    void onEnterFinished() override;
    void update();
    void showPaperTime();
    void addSceneLayer();
    void playIntro();
    ActionPtr countTo(std::string text, float swell, float hold);
    void finish();

    Ref<ColorLayer> backgroundLayer_;
    Ref<Node> frameBoard_;
    Ref<Node> readyLabel_;
    Ref<Node> countdownIcon_;
    Ref<Label> loadingLabel_;
    Ref<Sprite> floorSprite_;
    Ref<Label> paperTimeLabel_;
    Ref<Label> countdownLabel_;
    Weak<Node> firstPage_;
};

}  // namespace zorbi
