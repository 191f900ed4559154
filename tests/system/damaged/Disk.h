#pragma once

#include <set>
#include <string>

namespace damaged {

/// The files as the library sees them. The linker leads its look-ups through here (see tests/CMakeLists.txt), so that
/// the pack, which all tests share, stays as it is.
struct Disk {
    /// Every file that was looked for and found, by its full path.
    std::set<std::string> found;
    /// Seems not to be there.
    std::string removed;
};

inline Disk disk;

}  // namespace damaged
