/*
 * Stands between the library and the C calls stat and fopen: the linker sends those calls to the
 * __wrap_ functions, which consult the shared disk and pass on to the __real_ ones. A removed path
 * fails before either is reached.
 */
#include "support/Disk.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace {

using testing_support::disk;

// The result may point into the map, so it holds only while that entry stays unchanged.
const char* inPlaceOf(const char* path) {
    const auto copy = disk.replaced.find(path);
    return copy == disk.replaced.end() ? path : copy->second.c_str();
}

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the linker dictates these names.
extern "C" {

int __real_stat(const char* path, struct stat* status);
std::FILE* __real_fopen(const char* path, const char* mode);

int __wrap_stat(const char* path, struct stat* status) {
    if (disk.removed == path) {
        errno = ENOENT;
        return -1;
    }
    const int result = __real_stat(inPlaceOf(path), status);
    // Recorded under the path asked for, not the copy's; directories are left out.
    if (result == 0 && S_ISREG(status->st_mode)) disk.found.insert(path);
    return result;
}

std::FILE* __wrap_fopen(const char* path, const char* mode) {
    if (disk.removed == path) {
        errno = ENOENT;
        return nullptr;
    }
    std::FILE* file = __real_fopen(inPlaceOf(path), mode);
    if (file && mode[0] == 'r') disk.opened.insert(path);
    return file;
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
