#pragma once

#include "world/map/location.h"

namespace varnholt {

// The azimuthal equidistant projection about 120°E 22°N, which keeps distances under 2,000 km within about 5 % of the
// truth everywhere in the theatre. The base maps are drawn in it too.
MapPoint Project(double latitudeDegrees, double longitudeDegrees);

}  // namespace varnholt
