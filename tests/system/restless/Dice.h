#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace restless {

/// The source of every choice in a run. The standard distributions differ between libraries, so none is used.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : generator_(seed) {}

    /// 0 to count - 1.
    std::size_t below(std::size_t count) { return generator_() % count; }
    double between(double low, double high) {
        return low + (high - low) * static_cast<double>(generator_() >> 11) * 0x1p-53;
    }
    bool chance(double probability) { return between(0, 1) < probability; }

    template <class List>
    auto oneOf(const List& list) {
        return *std::next(std::begin(list), static_cast<std::ptrdiff_t>(below(std::size(list))));
    }
    template <class T>
    T oneOf(std::initializer_list<T> list) {
        return oneOf<std::initializer_list<T>>(list);
    }

private:
    std::mt19937_64 generator_;
};

}  // namespace restless
