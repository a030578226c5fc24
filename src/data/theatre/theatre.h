#pragma once

#include <filesystem>
#include <string_view>

#include "data/theatre/gazetteer.h"
#include "data/theatre/theatre_error.h"
#include "world/scenario.h"

namespace varnholt {

// The maps and scenarios that come with the game. A missing or faulty file throws a `TheatreError`.
class Theatre {
public:
    // Reads the gazetteer.
    explicit Theatre(std::filesystem::path assetFolder);

    // Keys come from players' files, so any text may be asked for.
    bool HasScenario(std::string_view key) const;
    Scenario LoadScenario(std::string_view key) const;

private:
    std::filesystem::path FileOf(std::string_view key) const;

    std::filesystem::path assetFolder_;
    Gazetteer places_;
};

}  // namespace varnholt
