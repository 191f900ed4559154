#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace zorbi {

inline constexpr const char* kDefaultLoading = "Default";
inline constexpr const char* kMusicLoading = "Music";

/// The scene that a session begins with: the game or the paper of that id, else the loading screen of that type.
engine::Ref<engine::Scene> createFirstScene(int game, const std::string& loadingType);

}  // namespace zorbi
