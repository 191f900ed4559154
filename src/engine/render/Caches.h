#pragma once

#include <string>

#include "engine/render/Animation.h"
#include "engine/render/Texture.h"

namespace engine {

namespace textures {
/// Null, and a log line, when the picture cannot be loaded. A file that has changed is read afresh.
Ref<Texture> load(const std::string& name);
/// The picture that a property list names, relative to its own folder.
Ref<Texture> loadBeside(const std::string& listName, const std::string& pictureName);
/// Forgets the textures that nothing else holds.
void dropUnused();
/// Live sprites keep their pictures.
void clear();
}  // namespace textures

namespace frames {
/// The whole picture of a file; empty when it cannot be loaded.
SpriteFrame ofFile(const std::string& name);
/// Adds the frames of a sprite sheet (docs/file-formats.md). False when it cannot be read.
bool addSheet(const std::string& name);
void removeSheet(const std::string& name);
/// Empty when no sheet has it.
SpriteFrame find(const std::string& frameName);
void clear();
}  // namespace frames

namespace animations {
const Animation* find(const std::string& key);
void add(const std::string& key, Animation animation);
void clear();
}  // namespace animations

}  // namespace engine
