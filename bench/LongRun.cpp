// Draws and sounds a homework of 500 items. After every 50 it prints "@memory ITEMS RESIDENT HEAP SHOWN LEFT_OVER":
// two sizes in kilobytes, the pictures shown so far, and those of them that outlive their page.

#include "support/LongRun.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace {

constexpr int kRounds = 10;
constexpr int kRoundLength = 50;

long residentKilobytes() {
    long allPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

/// Finer than the resident size, which moves in huge pages and includes what the allocator keeps.
std::size_t heapKilobytes() {
    const auto heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / 1024;
}

class MeasuredRun final : public testing_support::LongRun {
public:
    void TestBody() override {
        openDisplay(testing_support::kPhone, engine::Display::OffScreen);
        engine::audio::setOutputEnabled(true);
        openRounds(kRounds, kRoundLength);
        for (int round = 1; round <= kRounds; ++round) {
            playRound();
            fmt::print("@memory {} {} {} {} {}\n", round * kRoundLength, residentKilobytes(), heapKilobytes(),
                       shownPictures().size(), leftOverPictures().size());
        }
    }
};

}  // namespace

int main() {
    MeasuredRun().TestBody();
    return testing::Test::HasFailure() ? 1 : 0;
}
