#pragma once

#include <string>
#include <vector>

#include "game/game_logic.h"
#include "platform/scene/scene.h"
#include "support/drawn_markers.h"

// What is wrong with the map's markers as the scene paints them, whichever window shows them.
namespace varnholt {

class LocationMarker;

struct MarkerLook {
    // Seen as close as the opening view or closer, where every objective and great city in sight must be named,
    // and every place that holds forces must show them unless it stood closer to a neighbour than a counter is wide
    // when the map was last laid out, as far as the view may have zoomed in since; or, `CrowdOnScreen`, unless it
    // stands so on the screen.
    bool Close = false;
    bool Labels = true;  // The player has not turned the names off.
    bool CrowdOnScreen = false;
};

// The name that the marker writes, whether drawn or not.
std::string NameOf(const LocationMarker& marker);

// The markers, in the order of the scene, which is that of the locations.
std::vector<const LocationMarker*> Markers(Scene& scene);

// Every fault of what is drawn now, one line each, measured on the painted names and counters.
std::vector<std::string> MarkerFaults(Scene& scene, const GameLogic& game, const MarkerLook& look);

// The first few, so that a failure stays readable.
std::string Listed(const std::vector<std::string>& faults);

}  // namespace varnholt
