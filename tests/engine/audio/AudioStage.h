#pragma once

#include <time.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "support/Stage.h"

// AddressSanitizer's allocator calls the hooks on every thread. Without it no heap is counted.
extern "C" __attribute__((weak)) int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void*,
                                                                                                 std::size_t),
                                                                               void (*freed)(const volatile void*));
extern "C" __attribute__((weak)) std::size_t __sanitizer_get_allocated_size(const volatile void* block);

namespace testing_support {

inline constexpr int kEveryChannel = -1;

inline std::string littleEndian(std::uint64_t number, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(number >> 8 * i);
    return text;
}

inline std::string bigEndian(std::uint64_t number, int bytes) {
    std::string text = littleEndian(number, bytes);
    return {text.rbegin(), text.rend()};
}

inline std::string riffChunk(std::string_view id, std::string_view body) {
    return std::string(id) + littleEndian(body.size(), 4) + std::string(body) + std::string(body.size() % 2, '\0');
}

inline std::string riff(std::string_view chunks) {
    return "RIFF" + littleEndian(4 + chunks.size(), 4) + "WAVE" + std::string(chunks);
}

/// Plain samples, 8000 a second.
inline std::string format(int channels, int bits, int blockSize) {
    constexpr int kRate = 8000;
    return riffChunk("fmt ", littleEndian(1, 2) + littleEndian(channels, 2) + littleEndian(kRate, 4) +
                                 littleEndian(blockSize * kRate, 4) + littleEndian(blockSize, 2) +
                                 littleEndian(bits, 2));
}

/// Silence, mono and 16 bits, with further chunks before or after the samples.
inline std::string wav(double seconds, std::string_view before = {}, std::string_view after = {}) {
    const std::string samples(static_cast<std::size_t>(seconds * 8000) * 2, '\0');
    return riff(format(1, 16, 2) + std::string(before) + riffChunk("data", samples) + std::string(after));
}

/// What loading or playing a sound cost: processor time on this thread, and the most heap in use at once on any thread
/// beyond what was in use before.
struct Cost {
    double seconds = 0;
    std::int64_t heap = 0;
};

class Heap {
public:
    static Cost costOf(const std::function<void()>& work) {
        [[maybe_unused]] static const bool hooked =
            __sanitizer_install_malloc_and_free_hooks && __sanitizer_install_malloc_and_free_hooks(allocated, freed);
        const std::int64_t before = inUse_;
        most_ = before;
        const double start = processorSeconds();
        work();
        return {processorSeconds() - start, most_ - before};
    }

private:
    static double processorSeconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }
    static void allocated(const volatile void* /*block*/, std::size_t size) {
        const std::int64_t now = inUse_ += static_cast<std::int64_t>(size);
        for (std::int64_t most = most_; now > most && !most_.compare_exchange_weak(most, now);) {
        }
    }
    static void freed(const volatile void* block) {
        inUse_ -= static_cast<std::int64_t>(__sanitizer_get_allocated_size(block));
    }

    static inline std::atomic<std::int64_t> inUse_ = 0;
    static inline std::atomic<std::int64_t> most_ = 0;
};

/// What a sound of that many bytes may cost: the decoders' own tables, and its samples at the device's rate, which make
/// the fewest bytes a second of any format (an MP3 at 8 kbit/s) 176 times as large.
inline void expectCheap(const Cost& cost, std::size_t bytes) {
    EXPECT_LT(cost.seconds, 0.1 + 1e-6 * static_cast<double>(bytes));
    EXPECT_LT(cost.heap, (4 << 20) + 200 * static_cast<std::int64_t>(bytes));
}

/// Plays for real, on a machine that has no sound device.
class Audio : public Stage {
public:
    Audio() {
        setenv("SDL_AUDIODRIVER", "none", 1);
        engine::audio::setOutputEnabled(true);
        scratch.write("long.wav", wav(30));
    }
    ~Audio() override { engine::audio::setOutputEnabled(false); }
};

}  // namespace testing_support
