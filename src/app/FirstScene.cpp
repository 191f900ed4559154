/*
 * Picks the opening scene by game id and falls back to a loading screen chosen by type. Only the
 * chosen scene is created.
 */
#include "app/FirstScene.h"

#include "QJ_201802NewExercise/QJ_1802LHSceneLayer.h"
#include "app/PersonalApi.h"
#include "interface/QJInterface.h"
#include "loading/QJLoadingLayer.h"
#include "loading/QJLoadingLayerMusic.h"
#include "loading/QJLoadingSpellSentence.h"
#include "reading/bookQuestion.h"
#include "reading/selectAndSpeak.h"
#include "reading/turnOverTheCard.h"

namespace zorbi {
namespace {

Ref<Scene> createLoadingScene(const std::string& type) {
    if (type == kDefaultLoading) return QJLoadingLayer::createScene();
    if (type == kMusicLoading) return QJLoadingLayerMusic::createScene();
    // Any type other than the two named ones, even an empty one, ends up here.
    return QJLoadingSpellSentence::createScene();
}

}  // namespace

Ref<Scene> createFirstScene(int game, const std::string& loadingType) {
    if (game == gameId::kMemoryCards) return turnOverTheCard::createScene();
    if (game == gameId::kDragAndSpeak) {
        // Speech scoring is set up before the scene that uses it is created.
        QJInterface::sbc_initSBC();
        return selectAndSpeak::createScene();
    }
    if (game == gameId::kTestPaper) return QJ_1802LHSceneLayer::scene();
    if (game == gameId::kPictureQuiz) return bookQuestion::createScene();

    // Ids without a scene above fall through to here; startGame relies on that when it passes
    // kUnset.
    return createLoadingScene(loadingType);
}

}  // namespace zorbi
