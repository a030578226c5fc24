/*
 * Describes a kind of aircraft as a record built from a table row. The plain figures and the
 * optional loadouts are two separate bases, passed to the constructor apart; the combined record
 * adds an index, a bomb load and small queries on class, date and avionics. The figures have
 * defaults, so a row need state only what differs. The avionics levels share one numeric scale,
 * which AvionicsFactor turns into a multiplier.
 */
#pragma once

#include <optional>
#include <string>

#include "world/equipment/munition.h"
#include "world/nations.h"
#include "world/order.h"

namespace varnholt {

enum class AircraftClass {
    FIGHTER,
    FIGHTER_BOMBER,
    DIVE_BOMBER,
    LEVEL_BOMBER,
    TRANSPORT,
    TORPEDO_BOMBER,
    RECON,
    ATTACKER,
    ANTI_SUBMARINE,
    HELICOPTER,
    ELECTRONIC_WARFARE,
    TANKER,
};
using enum AircraftClass;
// Must equal the number of enumerators above, because it sizes PerAircraftClass; a class added
// without raising it would have no slot.
constexpr int AIRCRAFT_TYPE_COUNT = 12;

template <typename T>
using PerAircraftClass = EnumArray<AircraftClass, T, AIRCRAFT_TYPE_COUNT>;

// How far a carrier steams towards the target of its aircraft, in kilometres.
constexpr float CARRIER_TRAVEL_RANGE = 500;

// An RWR adds its own 6 to a radar (20 becomes 26, 30 becomes 36), but a TGP, worth 19 alone, adds
// only 9 to the radars at 50, 70 and 90.
constexpr float AVIONICS_NONE = 0;
constexpr float AVIONICS_RADAR_GUNSIGHT = 5;
constexpr float AVIONICS_RWR = 6;
constexpr float AVIONICS_CAMERAS = 12;
constexpr float AVIONICS_TGP = 19;
constexpr float AVIONICS_BASIC_FIRECONTROL_RADAR = 20;
constexpr float AVIONICS_BASIC_FIRECONTROL_RADAR_PLUS_RWR = 26;
constexpr float AVIONICS_PULSE_RADAR = 30;
constexpr float AVIONICS_PULSE_RADAR_PLUS_RWR = 36;
constexpr float AVIONICS_SLAR = 38;
constexpr float AVIONICS_PULSE_DOPPLER_RADAR = 50;
constexpr float AVIONICS_PULSE_DOPPLER_RADAR_PLUS_TGP = 59;
constexpr float AVIONICS_MULTIMODE_RADAR = 70;
constexpr float AVIONICS_MULTIMODE_RADAR_PLUS_TGP = 79;
constexpr float AVIONICS_ADVANCED_MULTIMODE_RADAR = 90;
constexpr float AVIONICS_ADVANCED_MULTIMODE_RADAR_PLUS_TGP = 99;
constexpr float AVIONICS_AESA_RADAR = 120;
constexpr float AVIONICS_AESA_RADAR_PLUS_EOTS = 130;

struct AircraftFigures {
    // A view owns no text, so the characters must outlive the record, as string literals do.
    std::string_view Name;
    Nation Nationality = GENERIC;
    Side Team = ALLIED;
    AircraftClass Class = FIGHTER;
    bool Naval = false;  // Can fly from a carrier.
    float Speed = 250;   // Knots.
    float Range = 1000;  // Kilometres.
    float Maneuverability = 50;
    float Armament = 4;
    float DefensiveArmament = 0;
    float TorpedoLoad = 0;
    int IntroDate = 0;
    int OutroDate = 999999;
    std::string_view ArmString;
    std::string_view ArmDefString;
    int Crew = 1;
    bool Prototype = false;
    Deployment DeploymentType = DEPLOYMENT_ANY;
    int Rockets = 0;
    int Fuel = 0;  // Rounds of air combat.
    int MaxSquadronSize = 25;
    float Rarity = 20;  // The chance in percent that a random draw of this type is rejected.
    float MaxWeaponCalibre = 7.7f;
    float Avionics = AVIONICS_NONE;
    float ECM = 0;  // Percent.
    float ASW = 0;
    float MaxAltitude = 13000;
    bool Seaplane = false;
    bool NuclearCapable = false;
    bool AARCapable = false;  // Can refuel in the air.
    bool Gunship = false;
    bool AlwaysStrafe = false;
    float ReconRadius = 10;
};

struct AircraftLoadouts {
    // The type is written with its namespace because the member of the same name hides it inside
    // this struct. An empty optional means that the row gives no such loadout.
    std::optional<varnholt::Loadout> Loadout;
    std::optional<varnholt::Loadout> CAPLoadout;
    std::optional<varnholt::Loadout> NavalStrikeLoadout;
    std::optional<varnholt::Loadout> SEADLoadout;
};

struct AircraftType : AircraftFigures, AircraftLoadouts {
    AircraftType(int row, const AircraftFigures& figures, AircraftLoadouts loadouts = {});

    bool IsPlaceholder() const { return DictionaryIndex == 0; }
    // With IntroDate 10 and OutroDate 20, dates 10 to 19 count, so a successor introduced on 20
    // does not overlap.
    bool InService(int date) const { return IntroDate <= date && date < OutroDate; }
    bool IsFighter() const { return Class == FIGHTER || Class == FIGHTER_BOMBER; }
    // The mission's own loadout where the type has one, otherwise the default one, which may be missing too.
    const varnholt::Loadout* GetLoadout(OrderType mission) const;
    // No avionics gives 1, a level of 50 gives 1.5 and a level of 120 gives 2.2.
    float AvionicsFactor() const { return (Avionics + 100) / 100; }

    std::string ClassName() const { return ClassName(Class); }
    static std::string ClassName(AircraftClass aircraftClass);
    static std::string AvionicsDescription(float level);

    int DictionaryIndex;
    float BombLoad = 0;
};

}  // namespace varnholt
