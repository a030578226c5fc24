#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "world/map/location.h"

namespace varnholt {

// Every place of the theatre by name, with its geography only: whose it is depends on the scenario.
using Gazetteer = std::map<std::string, Location, std::less<>>;

// Throws a `TheatreError`.
Gazetteer ReadGazetteer(const std::filesystem::path& file);

}  // namespace varnholt
