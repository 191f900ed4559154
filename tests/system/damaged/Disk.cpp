#include "system/damaged/Disk.h"

#include <sys/stat.h>

#include <cerrno>

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the linker dictates these names.
extern "C" {

int __real_stat(const char* path, struct stat* status);

int __wrap_stat(const char* path, struct stat* status) {
    if (damaged::disk.removed == path) {
        errno = ENOENT;
        return -1;
    }
    const int result = __real_stat(path, status);
    if (result == 0 && S_ISREG(status->st_mode)) damaged::disk.found.insert(path);
    return result;
}

// textures::clear and textures::dropUnused. Decoding the same pictures for every case would take most of the time, and
// the cache notices a removed file by itself.
void __wrap__ZN6engine8textures5clearEv() {}
void __wrap__ZN6engine8textures10dropUnusedEv() {}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
