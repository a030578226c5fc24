#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/theatre/theatre.h"
#include "world/world.h"

namespace varnholt {

constexpr std::string_view EDITOR_MAP = "EditorMap";

constexpr float MIN_MAP_RADIUS = 100;  // Kilometres.
constexpr float MAX_MAP_RADIUS = 4000;

constexpr std::array<int, 6> AGGRESSION_LOOKUP{20, 80, 160, 300, 500, 1500};
constexpr std::array<int, 7> INDUSTRY_LOOKUP{0, 100, 250, 500, 800, 1200, 2000};

// A mission in the making: the whole theatre, of which only the included locations are saved. Its rules are in
// `victory` and its start month in `DateStatic`. Every unit has a slot, however late it arrives.
struct MissionDraft : World {
    // A blank mission under a random name.
    MissionDraft(const Theatre& theatre, Random& generator);

    bool Includes(const Location& location) const { return locationEnabled[location]; }
    std::vector<const Location*> IncludedLocations() const;
    // Includes exactly the locations within `MapRadius` of `MapCentre`, whatever was chosen by hand.
    void UpdateMapBounds();

    // Both take a month index, keep the deadline after the start and widen the years on offer to hold the two.
    void UpdateDate(int month);
    void SetDeadline(int month);
    void SetupYearOptions(int first, int last);

    // The month in which the unit joins the war, or `IN_PLAY` if that is not after the start. An air group comes with
    // its carrier.
    int ArrivalOf(const Unit& unit) const;
    void SetArrival(const Unit& unit, int month) { arrivals_[&unit] = month; }

    std::string Name;
    std::string Description;
    int MinYear = 1948;
    int MaxYear = 1985;
    PerLocation<bool> locationEnabled;
    const Location* MapCentre = nullptr;
    float MapRadius = 1000;

private:
    // Only for show: the game draws its own.
    void UpdateWeather();

    // By unit and not by slot, which the next unit would inherit.
    std::map<const Unit*, int> arrivals_;
};

// "Operation Iron Tiger".
std::string GenerateRandomMissionName(Random& random);

}  // namespace varnholt
