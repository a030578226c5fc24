/*
 * Builds an aircraft type from its figures and loadouts, picks the loadout for a mission, and
 * supplies display texts for classes and avionics. The standard loadout is central: it adds to the
 * bomb load and stands in wherever a mission has no loadout of its own. Values without a text give
 * an empty string.
 */
#include "world/equipment/aircraft_type.h"

#include "base/log.h"
#include "world/localisation.h"

namespace varnholt {
namespace {

// Levels are floats looked up by exact equality, so an aircraft's level has to equal one of these
// constants to get a text. A combined fit has its own entry; texts are not put together from
// parts.
constexpr std::pair<float, std::string_view> AVIONICS_TEXTS[] = {
    {AVIONICS_NONE, "None"},
    {AVIONICS_RADAR_GUNSIGHT, "Radar gunsight"},
    {AVIONICS_RWR, "Radar warning receiver"},
    {AVIONICS_CAMERAS, "High-resolution cameras"},
    {AVIONICS_TGP, "Infrared targeting pod"},
    {AVIONICS_BASIC_FIRECONTROL_RADAR, "Basic fire-control radar"},
    {AVIONICS_BASIC_FIRECONTROL_RADAR_PLUS_RWR, "Basic fire-control radar, radar warning receiver"},
    {AVIONICS_PULSE_RADAR, "Pulse radar"},
    {AVIONICS_PULSE_RADAR_PLUS_RWR, "Pulse radar, radar warning receiver"},
    {AVIONICS_SLAR, "Side-looking airborne radar, high-resolution cameras"},
    {AVIONICS_PULSE_DOPPLER_RADAR, "Pulse-doppler radar"},
    {AVIONICS_PULSE_DOPPLER_RADAR_PLUS_TGP, "Pulse-doppler radar, infrared targeting pod"},
    {AVIONICS_MULTIMODE_RADAR, "Multi-mode radar"},
    {AVIONICS_MULTIMODE_RADAR_PLUS_TGP, "Multi-mode radar, infrared targeting pod"},
    {AVIONICS_ADVANCED_MULTIMODE_RADAR, "Advanced multi-mode radar"},
    {AVIONICS_ADVANCED_MULTIMODE_RADAR_PLUS_TGP, "Advanced multi-mode radar, infrared targeting pod"},
    {AVIONICS_AESA_RADAR, "AESA radar"},
    {AVIONICS_AESA_RADAR_PLUS_EOTS, "AESA radar, electro-optical targeting system"},
};

}  // namespace

// The loadouts are moved into the base class, so the body reads the Loadout member and not the
// parameter, which has been emptied by then.
AircraftType::AircraftType(int row, const AircraftFigures& figures, AircraftLoadouts loadouts)
    : AircraftFigures(figures), AircraftLoadouts(std::move(loadouts)), DictionaryIndex(row) {
    if (!Loadout) return;
    for (const auto& [munition, quantity] : Loadout->Stores) {
        // Four bombs with a blast radius of 10 add 10 * 2.5 * 4 = 100. The special mission
        // loadouts do not count towards this.
        BombLoad += munition->BlastRadius * 2.5f * static_cast<float>(quantity);
    }
}

// Returns null when there is neither a special nor a standard loadout, so callers must check. The
// pointer leads into this object and lasts no longer than it does.
const Loadout* AircraftType::GetLoadout(OrderType mission) const {
    // The type needs its namespace here because the member of the same name hides it inside the
    // class.
    const varnholt::Loadout* loadout = Loadout ? &*Loadout : nullptr;
    // A mission matches at most one of these tests, so their order does not matter. A special
    // loadout that is not set leaves the standard one in place.
    if (mission == ORDER_NAVALSTRIKE && NavalStrikeLoadout) loadout = &*NavalStrikeLoadout;
    if (mission == ORDER_CAP && CAPLoadout) loadout = &*CAPLoadout;
    if (mission == ORDER_SEAD && SEADLoadout) loadout = &*SEADLoadout;
    LOG_INFO("{} carries {}", Name, loadout ? loadout->ToString() : "nothing");
    return loadout;
}

std::string AircraftType::ClassName(AircraftClass aircraftClass) {
    switch (aircraftClass) {
        case FIGHTER: return GetString(TEXT_FIGHTER);
        case FIGHTER_BOMBER: return GetString(TEXT_FIGHTER_BOMBER);
        case DIVE_BOMBER: return GetString(TEXT_DIVE_BOMBER);
        case TORPEDO_BOMBER: return GetString(TEXT_TORPEDO_BOMBER);
        case LEVEL_BOMBER: return GetString(TEXT_LEVEL_BOMBER);
        case RECON: return "Recon Aircraft";
        case ATTACKER: return "Attacker";
        case ANTI_SUBMARINE: return "Anti-Submarine Aircraft";
        case HELICOPTER: return "Helicopter";
        case ELECTRONIC_WARFARE: return "Electronic Warfare Aircraft";
        case TANKER: return "Air-Air Refueling Tanker";
        // A class without a case here gets an empty name.
        default: return {};
    }
}

std::string AircraftType::AvionicsDescription(float level) {
    for (const auto& [known, text] : AVIONICS_TEXTS) {
        // The table holds views, so the text is copied into a string of the caller's own.
        if (known == level) return std::string(text);
    }
    return {};
}

}  // namespace varnholt
