#pragma once

#include <map>
#include <set>
#include <string>

namespace testing_support {

/// The files as the library sees them. In the programs that link Disk.cpp the linker leads the library's look-ups and
/// reads through here (see tests/CMakeLists.txt), so that the pack, which all tests share, stays as it is.
struct Disk {
    /// Every file that was looked for and found, by its full path.
    std::set<std::string> found;
    /// Every file that was opened for reading, by its full path: a file that is only looked for has not been read.
    std::set<std::string> opened;
    /// Seems not to be there.
    std::string removed;
    /// Full paths that seem to hold another file's bytes: a damaged copy, kept elsewhere. The copy's own size, inode
    /// and time are given for them, so that a cache reads them afresh.
    std::map<std::string, std::string> replaced;
};

inline Disk disk;

}  // namespace testing_support
