#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "world/nations.h"

namespace varnholt {

struct CampaignRow {
    std::string_view DisplayName;
    std::string_view Key;  // Names its scenario.
    std::string_view AxisName{};
    std::string_view AlliesName{};
    std::vector<Nation> Commands{};  // The nations and coalitions that a player may command alone.

    bool IsSandbox() const { return Key.ends_with("Sandbox"); }
    bool IsTutorial() const { return DisplayName.find("tutorial") != std::string_view::npos; }
};

// The campaigns in the order of the menu's list, and then the sandbox maps.
std::span<const CampaignRow> CampaignDictionary();

// Both answer "Unknown campaign" for what is not in the table.
std::string_view GetCampaignFileName(std::string_view displayName);
std::string_view GetCampaignDisplayName(std::string_view fileName);

}  // namespace varnholt
