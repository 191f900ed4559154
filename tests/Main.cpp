#include <gmock/gmock.h>

// LeakSanitizer cannot see into a GL driver that has been unloaded and would report its memory as lost.
extern "C" __attribute__((visibility("default"))) int dlclose(void* /*library*/) { return 0; }

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
