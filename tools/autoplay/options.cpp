/*
 * Turns the command line into checked options or nothing, by gathering names and values in a map
 * before judging them together.
 */
#include "autoplay/options.h"

#include <charconv>
#include <map>
#include <string_view>

namespace varnholt {
namespace {

// Four options, each with its value.
constexpr std::size_t ARGUMENT_COUNT = 8;

template <typename Number>
bool Parse(std::string_view text, Number& number) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Text left over counts as a failure, so 12x is refused, and so is an empty value.
    return error == std::errc{} && stop == end;
}

}  // namespace

std::optional<AutoplayOptions> ParseOptions(std::span<char* const> arguments) {
    if (arguments.size() != ARGUMENT_COUNT) return std::nullopt;
    std::map<std::string_view, std::string> values;
    // A misspelt or repeated name uses up one of the four pairs, so some needed value stays empty
    // and is refused below.
    for (std::size_t i = 0; i < arguments.size(); i += 2) values[arguments[i]] = arguments[i + 1];

    AutoplayOptions options{.Campaign = values["--campaign"], .LoadFile = values["--load"], .Folder = values["--dir"]};
    const bool oneGame = options.Campaign.empty() != options.LoadFile.empty();
    const bool numbers = Parse(values["--turns"], options.Turns) && Parse(values["--seed"], options.Seed);
    if (!oneGame || !numbers || options.Turns < 0 || options.Folder.empty()) return std::nullopt;
    return options;
}

}  // namespace varnholt
