#pragma once

#include "loading/LetterGameScreen.h"

namespace zorbi {

/// The default loading screen: a turning lion, a bar, and built-in words on tiles that sound like a keyboard.
class QJLoadingLayer final : public LetterGameScreen {
public:
    static Ref<Scene> createScene() { return sceneOf(create()); }
    static Ref<QJLoadingLayer> create() { return make<QJLoadingLayer>(); }
    QJLoadingLayer();

private:
    void showProgress(float percentage) override;
    std::string nextWord() override;
    std::string soundOf(const Tile& tile) const override { return tone(tile.tag()); }

    Ref<Label> percentLabel_;
    Ref<ProgressTimer> progressBar_;
};

}  // namespace zorbi
