/*
 * Formats numbers, counts and lists as short English texts, and splits delimited text. Both
 * percent texts go through Grouped. StringList drops repeats, JoinAsList adds the "and", and Join
 * puts in the separators. No state is kept between calls.
 */
#include "base/text.h"

#include <fmt/core.h>

#include "base/numbers.h"

namespace varnholt {

std::string Grouped(double value) {
    // Infinity and NaN are written as 0.
    const double whole = std::isfinite(value) ? std::round(value) : 0;
    // A turn's reports hold thousands of these, and an integer is written much faster than a real.
    const double size = std::abs(whole);
    // Truncate saturates, so the two sides differ once the size no longer fits an int, and the
    // slower way takes over.
    std::string digits = size == Truncate(size) ? std::to_string(Truncate(size)) : fmt::format("{:.0f}", size);
    // Works from the right, so an insertion never shifts a place still to come: 1234567 gets
    // commas at 4 and then at 1, giving 1,234,567.
    for (int position = Count(digits) - 3; position > 0; position -= 3) digits.insert(digits.begin() + position, ',');
    if (whole < 0) digits.insert(digits.begin(), '-');
    return digits;
}

std::string Int2Ordinal(int number) {
    // The second test spares 11 to 13: 112 ends in 2, but 112 % 100 is 12, so it becomes 112th.
    const auto endsIn = [number](int digit) { return number % 10 == digit && number % 100 != 10 + digit; };
    return fmt::format("{}{}", number, endsIn(1) ? "st" : endsIn(2) ? "nd" : endsIn(3) ? "rd" : "th");
}

std::string Pluralize(std::string_view noun) {
    return fmt::format("{}{}", noun, noun.ends_with('s') ? "es" : "s");
}

std::string CountStr(int count, std::string_view noun) {
    if (count == 0) return {};
    return fmt::format("{} {}", count, count == 1 ? std::string(noun) : Pluralize(noun));
}

std::string PercentStr(float ratio) {
    return Grouped(ratio * 100) + "%";
}

std::string PercentChangeStr(float ratio) {
    // Rounded before the sign is chosen, so a ratio of 0.999 gives "+0%".
    const int change = RoundToInt(ratio * 100 - 100);
    return fmt::format("{}{}%", change >= 0 ? "+" : "", Grouped(change));
}

std::string StringList(const std::vector<std::string>& texts) {
    std::vector<std::string> items;
    for (const std::string& text : texts) {
        if (!Contains(items, text)) items.push_back(text);
    }
    return JoinAsList(std::move(items));
}

std::string JoinAsList(std::vector<std::string> texts) {
    // With "and" inside the last text, two texts need only a space between them.
    if (texts.size() > 1) texts.back() = fmt::format("and {}", texts.back());
    return Join(texts, texts.size() > 2 ? ", " : " ");
}

std::string ToLower(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return text;
}

std::string Join(std::span<const std::string> texts, std::string_view separator) {
    std::string joined;
    for (const std::string& text : texts) {
        // Compares addresses, not contents, so a repeat of the first text still gets its
        // separator.
        if (&text != texts.data()) joined += separator;
        joined += text;
    }
    return joined;
}

// The parts point into the caller's text and must not outlive it. Empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

}  // namespace varnholt
