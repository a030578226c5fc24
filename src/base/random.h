#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace varnholt {

// The source of every chance in the game. It has its own arithmetic (a permuted congruential generator) because the
// standard distributions differ between libraries, and a seed must give the same game everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed);
    static Random FromEntropy();

    // A whole number in [min, max). An empty range gives `min`.
    int Int(int min, int max);
    // A whole number in [min, max].
    int IntInclusive(int min, int max) { return Int(min, max + 1); }
    // A real number in [min, max].
    float Real(float min, float max);
    bool Chance(int percent) { return Int(0, 100) < percent; }

    // One element of a range that is not empty.
    template <typename Range>
    decltype(auto) Pick(Range& range) {
        return range[Int(0, static_cast<int>(std::size(range)))];
    }

private:
    std::uint32_t Next();

    std::uint64_t state_;
};

}  // namespace varnholt
