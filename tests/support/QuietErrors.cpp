/*
 * Points stderr at /dev/null for the lifetime of an object and keeps a duplicate of the real one,
 * to which the sanitizers report meanwhile.
 */
#include "support/QuietErrors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

// Where the sanitizers write their reports. Weak, for a build without them.
extern "C" __attribute__((weak)) void __sanitizer_set_report_fd(void* fd);

namespace testing_support {
namespace {

void reportTo(int fd) {
    if (__sanitizer_set_report_fd) __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(fd)));
}

}  // namespace

QuietErrors::QuietErrors() : stderr_(dup(STDERR_FILENO)) {
    // Text buffered earlier still belongs on the real stderr.
    std::fflush(stderr);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
    reportTo(stderr_);
}

QuietErrors::~QuietErrors() {
    // Flushed before the switch back, so that text still in the buffer vanishes too. The duplicate
    // is closed last, after the reports have left it.
    std::fflush(stderr);
    dup2(stderr_, STDERR_FILENO);
    reportTo(STDERR_FILENO);
    close(stderr_);
}

}  // namespace testing_support
