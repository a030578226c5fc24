/*
 * Reads the list of places in two passes over the same entries. The first builds a Location from
 * each entry and stores it by name; the second reads the land routes, which may name places
 * further down the list, and then refuses keys that neither pass asked for. The entries are kept
 * between the passes because each remembers what it was asked. Within a place, the waters come
 * before the ground, whose checks depend on Ocean.
 */
#include "data/theatre/gazetteer.h"

#include "data/theatre/entry.h"
#include "data/theatre/names.h"
#include "data/theatre/projection.h"

namespace varnholt {
namespace {

using theatre::Entry;

constexpr int MIN_LAND_SIZE = 5;
constexpr int MAX_LAND_SIZE = 100;
constexpr float MAX_OFFSET = 100;

MapPoint ReadPosition(Entry& entry) {
    const double latitude = entry.Required("Latitude").AsFloat(-90, 90);
    const double longitude = entry.Required("Longitude").AsFloat(-180, 180);
    MapPoint position = Project(latitude, longitude);
    // The offset is added after the projection and so is in map units: [3, -2] moves the place 3
    // units east and 2 south.
    if (const auto offset = entry.Optional("Offset")) {
        const auto [east, north] = offset->AsPair();
        position.x += east.AsFloat(-MAX_OFFSET, MAX_OFFSET);
        position.y += north.AsFloat(-MAX_OFFSET, MAX_OFFSET);
    }
    return position;
}

void ReadWaters(Entry& entry, Location& place) {
    place.Ocean = entry.Required("Ocean").AsBool();
    place.LandLocked = entry.Required("LandLocked").AsBool();
    if (place.Ocean && place.LandLocked) entry.Refuse("an ocean zone cannot be land-locked");
    // Ocean zones come through here too, as the check above keeps them from being land-locked.
    if (!place.LandLocked) place.SeaRegion = {REGION_INDIAN};
    if (const auto traffic = entry.Optional("MerchantTraffic"))
        place.MerchantTraffic.Values.fill(traffic->AsFloat(0, 100));
}

void ReadGround(Entry& entry, Location& place) {
    const Entry size = entry.Required("Size");
    // An ocean zone must still state its size, which can only be 0.
    place.Size = place.Ocean ? size.AsInt(0, 0) : size.AsInt(MIN_LAND_SIZE, MAX_LAND_SIZE);

    const Entry terrain = entry.Required("Terrain");
    place.TerrainTypeID = terrain.AsCode(theatre::TERRAIN_NAMES);
    // Refuses both mismatches: ocean terrain on land, and land terrain in an ocean zone.
    if ((place.TerrainTypeID == TerrainID::Ocean) != place.Ocean) terrain.Refuse("contradicts \"Ocean\"");
    if (place.TerrainTypeID == TerrainID::Desert) place.RegionType = REGION_DESERT;

    const Entry backdrop = entry.Required("Backdrop");
    place.TerrainImage = backdrop.AsText();
    if (!BackdropIndex(place.TerrainImage)) backdrop.RefuseName(place.TerrainImage);
}

void ReadClimate(Entry& entry, Location& place) {
    place.AverageTemperature = entry.Required("AverageTemperature").AsFloat(-50, 50);
    place.TemperatureRange = entry.Required("TemperatureRange").AsFloat(-50, 50);
    place.AverageWeatherQuality = entry.Required("AverageWeatherQuality").AsFloat(0, 100);
}

Location ReadPlace(Entry& entry) {
    Location place;
    place.Name = entry.Required("Name").AsText();
    place.Position = ReadPosition(entry);
    ReadWaters(entry, place);
    ReadGround(entry, place);
    ReadClimate(entry, place);
    return place;
}

void ReadRoutes(Entry& entry, Gazetteer& places) {
    const auto routes = entry.Optional("Routes");
    if (!routes) return;
    // The first pass has stored this name, so the lookup cannot fail.
    Location& place = places.at(entry.Required("Name").AsText());
    for (const Entry& route : routes->Elements()) {
        const std::string name = route.AsText();
        const auto end = places.find(name);
        if (end == places.end()) route.RefuseName(name);
        if (place.Ocean || end->second.Ocean) route.Refuse("an ocean zone has no land routes");
        if (name == place.Name) route.Refuse("leads back to where it starts");
        // The route is entered only at the place that lists it; the other end is left as it is.
        place.ExtraLandRoutes.push_back(name);
    }
}

}  // namespace

Gazetteer ReadGazetteer(const std::filesystem::path& file) {
    std::vector<Entry> entries = Entry::FromFile(file).Elements();
    Gazetteer places;
    for (Entry& entry : entries) {
        const Location place = ReadPlace(entry);
        // A second entry of the same name does not replace the first but ends the reading.
        if (!places.emplace(place.Name, place).second) entry.Refuse("is listed twice");
    }
    for (Entry& entry : entries) {
        ReadRoutes(entry, places);
        // Has to wait for ReadRoutes, or "Routes" would count as unknown.
        entry.RefuseUnknownKeys();
    }
    return places;
}

}  // namespace varnholt
