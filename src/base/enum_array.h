/*
 * Wraps a std::array so that a code serves as the index, cast straight to a position. The codes
 * must therefore run from 0 to N - 1, as nothing checks the range.
 */
#pragma once

#include <array>
#include <cstddef>

namespace varnholt {

// An array that only its own kind of code can index.
template <typename Enum, typename T, std::size_t N>
struct EnumArray {
    // The braces zero plain numbers and pointers, so an entry never set still has a defined value.
    std::array<T, N> Values{};

    constexpr T& operator[](Enum code) { return Values[static_cast<std::size_t>(code)]; }
    constexpr const T& operator[](Enum code) const { return Values[static_cast<std::size_t>(code)]; }

    constexpr auto begin() { return Values.begin(); }
    constexpr auto end() { return Values.end(); }
    constexpr auto begin() const { return Values.begin(); }
    constexpr auto end() const { return Values.end(); }
    static constexpr std::size_t size() { return N; }

    bool operator==(const EnumArray&) const = default;
};

}  // namespace varnholt
