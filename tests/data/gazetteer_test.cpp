/*
 * Loads the real places.json and checks that markers keep their distance, that land routes are
 * listed at both ends and do not cross, and that certain places exist by name. The fixture reads
 * the file afresh for each test. Route treats two linked places as a line segment and only points
 * into that gazetteer, so it must not outlive it.
 */
#include "data/theatre/gazetteer.h"

#include <iterator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "world/map/location_manager.h"

namespace varnholt {
namespace {

class RealGazetteer : public testing::Test {
protected:
    const Gazetteer places = ReadGazetteer(VARNHOLT_ASSETS "/maps/places.json");
};

struct Route {
    const Location* From;
    const Location* To;

    // The sign of a cross product picks the side. For a route from (0,0) to (4,0), a place at
    // (2,3) gives 12 > 0 and is left; one at (2,-3) gives -12 and is not, nor is a place exactly
    // on the line.
    bool HasOnItsLeft(const Location* place) const {
        const MapPoint a = From->Position;
        const MapPoint b = To->Position;
        const MapPoint c = place->Position;
        return (b.x - a.x) * (c.y - a.y) > (b.y - a.y) * (c.x - a.x);
    }
    bool Separates(const Route& other) const { return HasOnItsLeft(other.From) != HasOnItsLeft(other.To); }
    bool Meets(const Route& other) const {
        return From == other.From || From == other.To || To == other.From || To == other.To;
    }
    // Both tests are needed, because Separates treats its own route as an endless line. Routes
    // that share an end touch there legitimately, so they are ruled out first.
    bool Crosses(const Route& other) const { return !Meets(other) && Separates(other) && other.Separates(*this); }
};

TEST_F(RealGazetteer, MarkersDoNotCollide) {
    for (auto a = places.begin(); a != places.end(); ++a) {
        for (auto b = std::next(a); b != places.end(); ++b) {
            EXPECT_GE(CalculateDistanceBetween(a->second, b->second), 0.5f * Units2KM) << a->first << ", " << b->first;
        }
    }
}

TEST_F(RealGazetteer, RoutesAreListedAtBothEndsAndNeverCross) {
    std::vector<Route> routes;
    for (const auto& [name, place] : places) {
        for (const std::string& end : place.ExtraLandRoutes) {
            EXPECT_THAT(places.at(end).ExtraLandRoutes, testing::Contains(name)) << end;
            // Of the two listings only the one from the alphabetically smaller name is kept, so a
            // route enters once.
            if (name < end) routes.push_back({&place, &places.at(end)});
        }
    }
    for (const Route& a : routes) {
        for (const Route& b : routes) {
            EXPECT_FALSE(a.Crosses(b)) << a.From->Name << "-" << a.To->Name << ", " << b.From->Name << "-"
                                       << b.To->Name;
        }
    }
}

TEST_F(RealGazetteer, HasThePlacesThatTheRulesName) {
    for (const char* name : {"Ch'onan", "Kunsan",    "Manila",    "Bangkok",       "Beijing",  "Taipei", "Dili",
                             "Macau",   "Palembang", "Samarinda", "Kuching",       "Sri Aman", "Sibu",   "Mukah",
                             "Bintulu", "Miri",      "Nabawan",   "Kota Kinabalu", "Sandakan", "Tawau",  "Semporna"}) {
        EXPECT_TRUE(places.contains(name)) << name;
    }
    // The computer's opening attacks of June 1950 go along these two.
    EXPECT_THAT(places.at("Kaesong").ExtraLandRoutes, testing::Contains("Seoul"));
    EXPECT_THAT(places.at("P'yonggang").ExtraLandRoutes, testing::Contains("Ch'unch'on"));
    // The computer never lands at a larger place.
    EXPECT_LE(places.at("Inch'on").Size, 15);
}

}  // namespace
}  // namespace varnholt
