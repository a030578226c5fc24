/*
 * Holds the fixed combat and mobility factors of each terrain and finds them by id. The table is a
 * compile-time constant, so the pointers handed out stay valid for the whole run and callers share
 * the same rows. Swamp is the one row with separate snow factors, and those equal Forest's; the
 * other rows use their bare-ground factors in snow too.
 */
#include "world/map/terrain.h"

namespace varnholt {
namespace {

using enum TerrainID;

// clang-format off
constexpr TerrainType TERRAIN[] = {
//                                         men   armour guns  defence air    mobility
    {Jungle,          "Jungle",           {0.6f, 0.2f,  0.8f, 1.4f,   0.8f,  0.5f}},
    {Forest,          "Forest",           {0.8f, 0.6f,  0.8f, 1.35f,  0.9f,  0.8f}},
    {Savanna,         "Arid plains",      {0.9f, 0.9f,  1.0f, 1.2f,   0.95f, 0.9f}},
    {Tundra,          "Tundra",           {1.0f, 1.0f,  1.0f, 1.2f,   1.0f,  1.0f}},
    {TemperateIsland, "Temperate island", {0.9f, 0.8f,  0.9f, 1.3f,   0.95f, 0.8f}},
    {TropicalIsland,  "Tropical island",  {0.9f, 0.8f,  0.9f, 1.3f,   0.95f, 0.8f}},
    {Farmland,        "Farmland",         {0.9f, 0.9f,  1.0f, 1.2f,   0.95f, 0.9f}},
    {Urban,           "City",             {0.8f, 0.7f,  0.9f, 1.4f,   0.9f,  0.6f}},
    {Desert,          "Desert",           {1.0f, 1.0f,  1.0f, 1.18f,  1.0f,  0.95f}},
    {Swamp,           "Swamps",           {0.6f, 0.2f,  0.8f, 1.4f,   0.8f,  0.5f},
                             /* frozen */ {0.8f, 0.6f,  0.8f, 1.35f,  0.9f,  0.8f}},
    {Ocean,           "Ocean",            {0,    0,     0,    0,      0,     0}},
    {Steppe,          "Steppe",           {1.0f, 1.0f,  1.0f, 1.2f,   1.0f,  1.0f}},
};
// clang-format on

}  // namespace

// Compares ids instead of indexing, so the order of the rows is free; an id with no row gives
// null.
const TerrainType* GetTerrainType(TerrainID id) {
    for (const TerrainType& terrain : TERRAIN) {
        if (terrain.ID == id) return &terrain;
    }
    return nullptr;
}

}  // namespace varnholt
