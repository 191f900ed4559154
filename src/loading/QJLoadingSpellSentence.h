#pragma once

#include <string>

#include "loading/AskGame.h"
#include "loading/LoadingScreen.h"

namespace zorbi {

/// The spell loading screen: one question-and-answer game with a robot, played on word tiles.
class QJLoadingSpellSentence final : public LoadingScreen {
public:
    static Ref<Scene> createScene() { return sceneOf(create()); }
    static Ref<QJLoadingSpellSentence> create() { return make<QJLoadingSpellSentence>(); }
    QJLoadingSpellSentence();

private:
    void getInfo();
    void addRobotBoard();
    /// Deals the words.
    void rest();
    void setSentence(const std::string& text);

    void tileTapped(Tile& tile) override;
    /// Ends the game, once the pause after a complete answer or question has passed.
    void onceUpdate(const AskGame::Ending& ending);
    void showUserAnswer(const std::string& text);
    void showRobotAnswer(const std::string& text, const std::string& facePath);

    /// Its endings are those that the taps so far still allow.
    AskGame game_;
    std::size_t step_ = 0;
    Ref<Sprite> face_;
    Ref<Label> sentence_;
    float sentenceRoom_ = 0;
};

}  // namespace zorbi
