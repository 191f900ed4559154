#pragma once

#include <string>

#include "homework/QJ_HWBaseLayer.h"
#include "interface/Receivers.h"

namespace zorbi {

/// The cover of a video that the host plays. Its first end earns the star.
class QJSC_VideoLayer : public QJ_HWBaseLayer, public VideoEndReceiver, public LiveVideoPage<QJSC_VideoLayer> {
public:
    static Ref<QJSC_VideoLayer> createLayer(const ValueMap& question, float delay);

    void playEnd() override;

private:
    void initView(const ValueMap& question) override;
    void onEnter() override;
    void onTouch(Vec2 point) override;
    void menuPlayCallback();

    std::string openingClip_;
    std::string location_;
    std::string title_;
    Ref<Sprite> board_;
    Ref<Sprite> playButton_;
    bool starting_ = false;
    bool watched_ = false;
};

}  // namespace zorbi
