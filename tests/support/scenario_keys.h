#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace varnholt {

// Of every scenario among the assets, the editor's map included.
inline std::vector<std::string> ScenarioKeys() {
    std::vector<std::string> keys;
    for (const auto& file : std::filesystem::directory_iterator(VARNHOLT_ASSETS "/scenarios"))
        keys.push_back(file.path().stem());
    std::ranges::sort(keys);
    return keys;
}

}  // namespace varnholt
