#pragma once

#include <filesystem>

#include "data/theatre/gazetteer.h"
#include "world/scenario.h"

namespace varnholt {

// The file's name without its extension is the scenario's key. Throws a `TheatreError`.
Scenario ReadScenario(const std::filesystem::path& file, const Gazetteer& places);

}  // namespace varnholt
