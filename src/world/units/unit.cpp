/*
 * Puts a rating into words; the thresholds should descend, and the list must not be empty, as its
 * last word is the fallback.
 */
#include "world/units/unit.h"

#include <fmt/core.h>

#include "base/numbers.h"

namespace varnholt {

std::string RatingString(float value, bool showRaw, std::span<const RatingWord> words) {
    const auto rating =
        std::find_if(words.begin(), words.end() - 1, [value](const RatingWord& word) { return value > word.Above; });
    return showRaw ? fmt::format("{} ({})", rating->Word, Truncate(value)) : rating->Word;
}

}  // namespace varnholt
