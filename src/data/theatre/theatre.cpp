#include "data/theatre/theatre.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "data/theatre/scenario_file.h"

namespace varnholt {
namespace {

// A key becomes part of a path, and must not be able to lead out of the scenario folder.
bool IsKeyCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

Theatre::Theatre(std::filesystem::path assetFolder)
    : assetFolder_(std::move(assetFolder)), places_(ReadGazetteer(assetFolder_ / "maps" / "places.json")) {}

bool Theatre::HasScenario(std::string_view key) const {
    std::error_code ignored;
    return std::ranges::all_of(key, IsKeyCharacter) && std::filesystem::is_regular_file(FileOf(key), ignored);
}

Scenario Theatre::LoadScenario(std::string_view key) const {
    if (!HasScenario(key)) throw TheatreError(fmt::format("{}: there is no such scenario", FileOf(key).string()));
    return ReadScenario(FileOf(key), places_);
}

std::filesystem::path Theatre::FileOf(std::string_view key) const {
    return assetFolder_ / "scenarios" / fmt::format("{}.json", key);
}

}  // namespace varnholt
