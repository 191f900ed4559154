#include <gmock/gmock.h>

// LeakSanitizer cannot see into a GL driver that has been unloaded and would report its memory as lost.
extern "C" __attribute__((visibility("default"))) int dlclose(void* /*library*/) { return 0; }

// Once the GL driver's threads run, LeakSanitizer's record of their dynamically loaded thread-local storage can hold a
// bogus range, and reading it crashes the check at the end of some runs, depending on where the program lies. Without
// that record the storage is not scanned, so memory held only there would be reported, never hidden.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
