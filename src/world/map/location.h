#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "world/map/terrain.h"
#include "world/nations.h"

namespace varnholt {

enum class SeaRegion {
    REGION_ANY,
    REGION_MEDITERRANEAN,
    REGION_BALTIC,
    REGION_BLACKSEA,
    REGION_ATLANTIC,
    REGION_INDIAN,
    REGION_RED_SEA,
    REGION_SUEZ,
    REGION_BARENTS
};
using enum SeaRegion;

std::string GetName(SeaRegion region);

enum class LandRegion { REGION_STANDARD = 1, REGION_DESERT = 2 };
using enum LandRegion;

enum class SupplyRole { SUPPLY_NONE, SUPPLY_PORT, SUPPLY_SOURCE };
using enum SupplyRole;

enum class SupplyLevel { SUPPLYLEVEL_OK, SUPPLYLEVEL_LOW, SUPPLYLEVEL_NONE };
using enum SupplyLevel;

// What a side knows of its own bases and forces.
constexpr float FULL_INTEL = 500;

// In map units, with y to the north.
struct MapPoint {
    float x = 0;
    float y = 0;
};

// The number of a replay backdrop; nothing for an unknown name.
std::optional<int> BackdropIndex(std::string_view image);

// One place on the map: a base, a city or an ocean zone.
struct Location {
    // Resolves the terrain and the backdrop, and logs what the map's author got wrong.
    void Initialise();

    std::string GetWeatherQualityDescription() const;
    std::string GetRoadQualityDescription() const;
    // About 1 in clear, mild weather, and never below 0.
    float GetAirUnitEffectiveness() const;
    float GetWeatherCasualtyRate() const;
    // The terrain's factors as the ground lies today, bare or under snow.
    const TerrainFactors& Ground() const { return SnowCovered ? Terrain->Snow : *Terrain; }
    float GetMobilityFactor() const { return Ground().Mobility; }
    PerSide<float> GetReconFactor() const;

    // Returns the percentage points that so much damage is worth here, even where fewer were left to destroy.
    float AddDamage(float damage);
    int EffectiveBaseSize() const;
    bool IsOccupied() const { return Team != Nations::GetTeam(Nationality); }
    // Its own nation, or the occupier's while the other side holds it.
    Nation EffectiveNationality(int date) const;
    // The other way round: whose it would be if it changed hands.
    Nation DisplacedNationality(int date) const;

    // An ocean zone has neither a holder nor a size to change.
    void SetTeam(Side holder);
    void SetSize(int size);

    // Geography.
    std::string Name;
    MapPoint Position;
    bool Ocean = false;
    bool LandLocked = false;
    std::vector<varnholt::SeaRegion> SeaRegion;
    std::vector<std::string> ExtraLandRoutes;  // Neighbours by name; naming a route at one end is enough.
    int Size = 50;
    TerrainID TerrainTypeID = TerrainID::Jungle;
    LandRegion RegionType = REGION_STANDARD;
    std::string TerrainImage;    // The name of its backdrop in the battle replay.
    int TerrainImageIndex = -1;  // -1 derives it from that name.
    float AverageTemperature = 12;
    float TemperatureRange = 10;
    float AverageWeatherQuality = 50;
    float RoadQuality = 70;

    // Its part in the war.
    Side Team = ALLIED;
    Nation Nationality = JAPAN;
    bool HomeTerritory = false;
    SupplyRole SupplyType = SUPPLY_NONE;
    int StrategicValue = 0;
    PerSide<float> MerchantTraffic{30, 30};
    PerSide<float> GuerrillaSpawnRate;

    // Worked out when the map is set up.
    int LocationManagerIndex = 0;
    std::vector<Location*> LandRoute;
    const TerrainType* Terrain = nullptr;
    int LandNetworkID = -1;

    // What changes from turn to turn.
    float Damage = 0;  // Percent.
    float Temperature = 12;
    float WeatherQuality = 50;  // 0 to 100, higher is clearer.
    bool SnowCovered = false;
    bool CapturedThisTurn = false;
    Side OriginalTeam = ALLIED;  // The holder when the turn's resolution began.
    int RankedIndex = -1;        // Its rank with the computer player that planned last.
    PerSide<float> IntelLevel;
    PerSide<int> TroopsAtBaseThisTurn;
    PerSide<float> SupplyThroughput;
    PerSide<float> InterdictionPower;
    PerSide<std::string> SupplyLineStr;
    PerSide<std::vector<Location*>> SupplyLine;
};

bool CanMoveBetweenSeaRegions(const Location& a, const Location& b);
// "Seoul, Taegu, and Pusan".
std::string LocationListString(std::span<Location* const> locations);

// A value for each location of a map.
template <typename T>
class PerLocation {
public:
    PerLocation() = default;
    template <typename Map>
    explicit PerLocation(const Map& map, const T& value = {}) : values_(map.size(), value) {}

    decltype(auto) operator[](const Location& location) { return values_[location.LocationManagerIndex]; }
    decltype(auto) operator[](const Location& location) const { return values_[location.LocationManagerIndex]; }

    bool empty() const { return values_.empty(); }
    std::size_t size() const { return values_.size(); }
    void clear() { values_.clear(); }
    // Fills the table in map order, for values that have no default.
    void push_back(T value) { values_.push_back(std::move(value)); }
    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

private:
    std::vector<T> values_;
};

}  // namespace varnholt
