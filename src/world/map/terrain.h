/*
 * Describes a terrain as two sets of combat and mobility factors, bare ground by inheritance and
 * snow as a member, so code that reads a factor straight from a `TerrainType` gets the bare-ground
 * value.
 */
#pragma once

#include <string_view>

namespace varnholt {

enum class TerrainID {
    Jungle,
    Forest,
    Savanna,
    Tundra,
    TemperateIsland,
    TropicalIsland,
    Farmland,
    Urban,
    Desert,
    Swamp,
    Ocean,
    Steppe
};

struct TerrainFactors {
    float InfantryEffectiveness;
    float ArmourEffectiveness;
    float GunEffectiveness;
    float Defence;
    float AirEffectiveness;
    float Mobility;
};

// The inherited factors are those of bare ground.
struct TerrainType : TerrainFactors {
    constexpr TerrainType(TerrainID id, std::string_view name, TerrainFactors bare, TerrainFactors snow)
        : TerrainFactors(bare), ID(id), Name(name), Snow(snow) {}
    // Without snow factors, the bare ones are passed on for both states.
    constexpr TerrainType(TerrainID id, std::string_view name, TerrainFactors bare)
        : TerrainType(id, name, bare, bare) {}

    TerrainID ID;
    std::string_view Name;
    TerrainFactors Snow;
};

const TerrainType* GetTerrainType(TerrainID id);

}  // namespace varnholt
