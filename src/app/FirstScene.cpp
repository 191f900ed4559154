#include "app/FirstScene.h"

#include "app/PersonalApi.h"
#include "interface/QJInterface.h"

namespace zorbi {
namespace {

Ref<Scene> createLoadingScene(const std::string& /*type*/) { return Scene::create(); }

}  // namespace

Ref<Scene> createFirstScene(int game, const std::string& loadingType) {
    if (game == gameId::kDragAndSpeak) QJInterface::sbc_initSBC();

    return createLoadingScene(loadingType);
}

}  // namespace zorbi
