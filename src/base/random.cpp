/*
 * Keeps one 64-bit state that Next advances; Int and Real scale its 32-bit draws. The same seed
 * and the same order of calls give the same numbers, so an added or dropped draw changes all that
 * follow.
 */
#include "base/random.h"

#include <algorithm>
#include <bit>
#include <random>

namespace varnholt {
namespace {

constexpr std::uint64_t MULTIPLIER = 6364136223846793005U;
constexpr std::uint64_t INCREMENT = 1442695040888963407U;

// A float holds 24 bits exactly.
constexpr std::uint32_t LARGEST_FRACTION = (1U << 24U) - 1;

}  // namespace

Random::Random(std::uint64_t seed) : state_(seed + INCREMENT) {
    Next();
}

Random Random::FromEntropy() {
    std::random_device entropy;
    const std::uint64_t high = entropy();
    return Random(high << 32U | entropy());
}

int Random::Int(int min, int max) {
    // Returns without a draw, so the sequence stays where it was.
    if (max <= min) return min;
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales the draw instead of taking a remainder: for 0 to 100, a draw of 2^31 gives 50.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * width >> 32U));
}

float Random::Real(float min, float max) {
    const float fraction = static_cast<float>(Next() & LARGEST_FRACTION) / LARGEST_FRACTION;
    // Rounding could carry the sum just past a bound.
    return std::clamp(min + (max - min) * fraction, std::min(min, max), std::max(min, max));
}

std::uint32_t Random::Next() {
    const std::uint64_t old = std::exchange(state_, state_ * MULTIPLIER + INCREMENT);
    // The top five bits of the old state choose the rotation.
    return std::rotr(static_cast<std::uint32_t>((old >> 18U ^ old) >> 27U), static_cast<int>(old >> 59U));
}

}  // namespace varnholt
