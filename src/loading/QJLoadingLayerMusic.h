#pragma once

#include <string>
#include <vector>

#include "loading/LetterGameScreen.h"

namespace zorbi {

/// The music loading screen: the letters of the host's words sing a melody, and a strip of pictures shows the progress.
class QJLoadingLayerMusic final : public LetterGameScreen {
public:
    static Ref<Scene> createScene() { return sceneOf(create()); }
    static Ref<QJLoadingLayerMusic> create() { return make<QJLoadingLayerMusic>(); }
    QJLoadingLayerMusic();

private:
    void getInfo();
    void addStrip();
    void showProgress(float percentage) override;
    void changeSpriteFrame(int percentage);

    /// Starts a cycle, in which every word comes once.
    void infoAssemble();
    std::string nextWord() override;
    std::string soundOf(const Tile& tile) const override;
    void tileTapped(Tile& tile) override;

    std::vector<std::string> score_;
    std::vector<std::string> wordList_;
    std::size_t wordsLeft_ = 0;
    /// The melody runs on from word to word: the notes handed out so far, and the first one of the word on the board.
    std::size_t noteCounter_ = 0;
    std::size_t firstNote_ = 0;
    std::vector<SpriteFrame> pictures_;
    Ref<Sprite> pictureSprite_;
};

}  // namespace zorbi
