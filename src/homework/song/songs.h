#pragma once

#include "homework/QJ_HWBaseLayer.h"
#include "homework/song/BallLayer.h"
#include "homework/song/CaptionStrip.h"
#include "homework/song/SongData.h"

namespace zorbi {

/// A song with scrolling captions and balls to burst. Hearing it to its end earns the star.
class FunSongs : public QJ_HWBaseLayer {
public:
    static Ref<FunSongs> createLayer(const ValueMap& question, float delay);

private:
    void initView(const ValueMap& question) override;
    float startOffset() const override { return 0.2F; }
    void beginQuestion() override { beginGame(); }
    void onTouch(Vec2 point) override;

    /// Builds the view afresh.
    void replayGame();
    void addPictures();
    void addCaptionWindow();
    void addListenAgainButton();

    void beginGame();
    void update(float seconds);
    void endSong();
    void listenAgain();

    SongData song_;
    Ref<Node> view_;
    Ref<Sprite> bottomPicture_;
    Ref<BallLayer> balls_;
    Ref<CaptionStrip> strip_;
    Ref<Sprite> againButton_;
    float clock_ = 0;
    bool heardOnce_ = false;
    bool takesTouches_ = false;
};

}  // namespace zorbi
