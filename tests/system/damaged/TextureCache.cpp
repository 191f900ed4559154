// textures::clear and textures::dropUnused do nothing here (see tests/CMakeLists.txt). Decoding the same pictures for
// every case would take most of the time, and the cache notices a removed or a changed file by itself. The plays of
// intact data forget them for real, so that every picture they show is read.

#include "system/damaged/Player.h"

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the linker dictates these names.
extern "C" {
void __real__ZN6engine8textures5clearEv();
void __wrap__ZN6engine8textures5clearEv() {}
void __wrap__ZN6engine8textures10dropUnusedEv() {}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

void damaged::forgetPictures() { __real__ZN6engine8textures5clearEv(); }
