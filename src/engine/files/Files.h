#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/files/Value.h"

/// Finding, reading and writing files. Whatever takes a `name` looks it up with `fullPath`.
namespace engine::files {

/// Where the app's own resources lie and where it may write. Forgets the search paths.
void setFolders(const std::string& resourceRoot, const std::string& writableFolder);
/// Ends with "/".
const std::string& writablePath();

/// Adds a folder after the existing ones. A relative one lies in the resource root, the empty one is the root itself.
/// The root is searched last when nobody added it.
void addSearchPath(const std::string& folder);
/// The first search path that holds the file wins; empty when none does. An absolute path passes through unchecked.
std::string fullPath(const std::string& name);

bool exists(const std::string& name);
bool createFolder(const std::string& path);
bool remove(const std::string& path);

/// Nothing when the file cannot be read.
std::optional<std::string> read(const std::string& name);
/// Writes through a temporary file and a rename, so that the file is whole or untouched.
[[nodiscard]] bool write(const std::string& path, std::string_view bytes);

/// The root dictionary of an XML property list; empty when the file is missing or unreadable.
ValueMap readPropertyList(const std::string& name);
[[nodiscard]] bool writePropertyList(const std::string& path, const ValueMap& root);

}  // namespace engine::files
