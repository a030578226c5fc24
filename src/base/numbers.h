#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace varnholt {

// Drops the fraction. Unlike a cast it is defined for every value: it saturates, and NaN counts as 0.
constexpr int Truncate(double value) {
    using Limits = std::numeric_limits<int>;
    if (value >= Limits::max()) return Limits::max();
    if (value > Limits::min()) return static_cast<int>(value);
    return value < 0 ? Limits::min() : 0;
}

inline int FloorToInt(double value) {
    return Truncate(std::floor(value));
}

inline int CeilToInt(double value) {
    return Truncate(std::ceil(value));
}

// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return Truncate(std::nearbyint(value));
}

// For running totals, which an endless game could otherwise overflow.
constexpr int SaturatingAdd(int a, int b) {
    return Truncate(static_cast<double>(a) + b);
}

// The stored number of a code.
template <typename Enum>
constexpr int ToInt(Enum code) {
    return static_cast<int>(code);
}

// The size of a range, as the signed count that the rules compute with.
template <typename Range>
constexpr int Count(const Range& range) {
    return static_cast<int>(std::size(range));
}

template <typename Range, typename Value>
constexpr bool Contains(const Range& range, const Value& value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

template <typename Value, typename... Choices>
constexpr bool IsOneOf(const Value& value, const Choices&... choices) {
    return ((value == choices) || ...);
}

}  // namespace varnholt
