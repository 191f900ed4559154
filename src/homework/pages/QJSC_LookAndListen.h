#pragma once

#include <string>
#include <vector>

#include "homework/Headset.h"
#include "homework/QJ_HWBaseLayer.h"

namespace zorbi {

/// Pictures that slide past, each with its clips. Hearing the last one out earns the star; the headset then replays it.
class QJSC_LookAndListen final : public QJ_HWBaseLayer {
public:
    static Ref<QJSC_LookAndListen> createLayer(const ValueMap& question, float delay);

private:
    struct Page {
        Ref<Sprite> picture;
        /// Never empty.
        std::vector<std::string> clips;
    };

    void initView(const ValueMap& question) override;
    void beginQuestion() override { playQuestionAudio(0); }
    void onTouch(Vec2 point) override;

    void playQuestionAudio(std::size_t clip);
    void endPage();
    void turnPage();

    std::vector<Page> pages_;
    std::size_t pageIndex_ = 0;
    Ref<Headset> headset_;
    bool heardOut_ = false;
    bool takesTaps_ = false;
};

}  // namespace zorbi
