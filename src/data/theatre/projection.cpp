/*
 * Turns degrees of latitude and longitude into flat map coordinates, with x growing to the east
 * and y to the north of a fixed centre. Each point keeps its true bearing and distance from that
 * centre.
 */
#include "data/theatre/projection.h"

#include <cmath>
#include <numbers>

#include "world/map/location_manager.h"

namespace varnholt {
namespace {

constexpr double DEGREE = std::numbers::pi / 180;
constexpr double CENTRE_LATITUDE = 22 * DEGREE;
constexpr double CENTRE_LONGITUDE = 120 * DEGREE;
constexpr double EARTH_RADIUS_KM = 6371;

}  // namespace

MapPoint Project(double latitudeDegrees, double longitudeDegrees) {
    using std::cos, std::sin;
    const double latitude = latitudeDegrees * DEGREE;
    const double longitude = longitudeDegrees * DEGREE - CENTRE_LONGITUDE;

    // The point on the unit globe, as seen from above the centre.
    const double east = cos(latitude) * sin(longitude);
    const double north = cos(CENTRE_LATITUDE) * sin(latitude) - sin(CENTRE_LATITUDE) * cos(latitude) * cos(longitude);
    const double up = sin(CENTRE_LATITUDE) * sin(latitude) + cos(CENTRE_LATITUDE) * cos(latitude) * cos(longitude);

    const double bearing = std::atan2(east, north);
    // The inner atan2 gives the angle between the point and the centre, and the radius makes it a
    // length: 10 degrees due north come to about 1112 km, which the division turns into map units.
    const double distance = std::atan2(std::hypot(east, north), up) * EARTH_RADIUS_KM / static_cast<double>(Units2KM);
    return {static_cast<float>(distance * sin(bearing)), static_cast<float>(distance * cos(bearing))};
}

}  // namespace varnholt
