#pragma once

#include <string_view>

namespace varnholt {

// The briefing read before a campaign is chosen. It quotes no figures, so that a scenario can be tuned without it.
struct CampaignDescription {
    std::string_view Key;
    std::string_view Background;
    std::string_view AxisAim;
    std::string_view AlliedAim;
};

// Empty for a key that is no campaign's.
CampaignDescription DescriptionOf(std::string_view key);

}  // namespace varnholt
