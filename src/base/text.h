#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

// Rounded to a whole number (halves away from zero) and grouped with commas: "12,345".
std::string Grouped(double value);

// "1st", "12th", "22nd".
std::string Int2Ordinal(int number);
std::string Pluralize(std::string_view noun);
// "1 hit", "3 misses"; nothing at all for none.
std::string CountStr(int count, std::string_view noun);
std::string PercentStr(float ratio);
// A ratio of 0.8 is "-20%", of 1 "+0%".
std::string PercentChangeStr(float ratio);
// "A", "A and B", "A, B, and C", each text only once.
std::string StringList(const std::vector<std::string>& texts);
// The same, with every text as often as it comes.
std::string JoinAsList(std::vector<std::string> texts);

// Only the letters A to Z change.
std::string ToLower(std::string text);

std::string Join(std::span<const std::string> texts, std::string_view separator);
// Keeps empty parts, so "a,b," has three.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace varnholt
