/*
 * Makes up a squadron name from its nation, aircraft type, basing and date. The United States and
 * Japan go through functions that choose a designation by role; every other nation goes through a
 * table of rules, each with a range of numbers and patterns by aircraft class. Both ways end by
 * filling a number into a pattern, save for one form of army helicopter name. Nothing is stored
 * between calls and names in use are not looked at, so two squadrons can draw the same one.
 */
#include "world/units/squadron_names.h"

#include <fmt/format.h>

#include "base/calendar.h"
#include "base/numbers.h"
#include "base/text.h"

namespace varnholt {
namespace {

// In a pattern, {0} is the squadron's number, {1} that number as an ordinal and {2} the numeral of its group.
struct ClassPattern {
    std::vector<AircraftClass> Classes;
    std::string_view Pattern;
};

// How one or more nations number and name their squadrons. Both ends of the number range can be
// drawn.
struct NamingRule {
    std::vector<Nation> Nations;
    int LowestNumber;
    int HighestNumber;
    // For the classes that no entry of ByClass lists.
    std::string_view UsualPattern;
    // Searched in order, and the first entry that lists the class wins.
    std::vector<ClassPattern> ByClass;
    // How many group numerals can be drawn, from "I" up. It must lie between 1 and 4, the length
    // of NUMERALS in NameByRule.
    int Groups = 1;
};

// clang-format off
const NamingRule NAMING_RULES[] = {
    {{GERMANY}, 1, 199, "{2}./KG {0}", {
        {{FIGHTER},                                             "{2}./JG {0}"},
        {{FIGHTER_BOMBER},                                      "{2}./ZG {0}"},
        {{DIVE_BOMBER},                                         "{2}./StG {0}"},
        {{RECON},                                               "{2}./F {0}"}}, 4},
    {{USSR}, 1, 599, "{1} Bomber Aviation Regiment", {
        {{FIGHTER},                                             "{1} Fighter Aviation Regiment"},
        {{FIGHTER_BOMBER},                                      "{1} Fighter-Bomber Aviation Regiment"},
        {{DIVE_BOMBER, TORPEDO_BOMBER, ATTACKER},               "{1} Assault Aviation Regiment"},
        {{HELICOPTER},                                          "{1} Helicopter Regiment"}}},
    {{NORTH_VIETNAM}, 900, 999, "{1} Bomber Regiment", {
        {{FIGHTER},                                             "{1} Fighter Regiment"},
        {{FIGHTER_BOMBER},                                      "{1} Fighter-Bomber Regiment"},
        {{DIVE_BOMBER, TORPEDO_BOMBER, ATTACKER},               "{1} Assault Regiment"},
        {{HELICOPTER},                                          "{1} Helicopter Regiment"}}},
    {{COMMUNIST_CHINA}, 1, 299, "{1} Air Regiment", {
        {{FIGHTER, FIGHTER_BOMBER},                             "{1} Fighter Brigade"},
        {{DIVE_BOMBER, TORPEDO_BOMBER, ATTACKER, LEVEL_BOMBER}, "{1} Bomber Regiment"},
        {{HELICOPTER},                                          "{1} Helicopter Regiment"}}},
    {{POLAND}, 100, 199, "{0}. Eskadra Bombowa", {
        {{FIGHTER},                                             "{0}. Eskadra Myśliwsk"}}},
    {{ROMANIA}, 1, 99, "{0}° Escadron Bombardier", {
        {{FIGHTER},                                             "{0}° Escadron Vanatoare"},
        {{DIVE_BOMBER},                                         "{0}° Escadron Picaj"}}},
    {{REPUBLICAN_SPAIN, NATIONALIST_SPAIN}, 1, 99, "{0}ª Escuadrilla de Bombardeo", {
        {{FIGHTER},                                             "{0}ª Escuadrilla de Caza"}}},
    {{HUNGARY}, 1, 99, "{0} Bombázó-Század", {
        {{FIGHTER},                                             "{0} Vadászrepülő-Század"},
        {{DIVE_BOMBER},                                         "{0} Zuhanóbombázó-Század"}}},
    {{SOUTH_KOREA}, 1, 299, "{1} BS", {
        {{FIGHTER, FIGHTER_BOMBER},                             "{1} FS"}}},
    {{ITALY}, 1, 89, "{0}° Gruppo di BT", {
        {{FIGHTER, FIGHTER_BOMBER},                             "{0}° Gruppo di CT"},
        {{RECON},                                               "{0}° Squadriglie da Ricognizione"}}},
    {{BRITAIN},          10, 299, "{0} Squadron"},
    {{AUSTRALIA, DUTCH}, 1,  89,  "{0} Squadron"},
    {{BELGIUM},          1,  9,   "Groupe {2}/{0}", {}, 2},
    {{FINLAND},          1,  89,  "Lentolaivue {0}"},
    {{FRANCE},           1,  27,  "Escadrille {0}F"},
};
// For naval types under British colours, whether based ashore or aboard. It stands outside the
// table because the table is searched by nation alone.
const NamingRule FLEET_AIR_ARM_RULE{{BRITAIN}, 800, 898, "{0} NAS"};
// Its list of nations is empty because it is never searched for, only returned when the table has
// no match.
const NamingRule OTHER_NATIONS_RULE{{}, 1, 89, "{1} Squadron"};
// clang-format on

std::string FillIn(std::string_view pattern, int number, std::string_view group = {}) {
    // The pattern is known only at run time, so fmt checks it here and throws on a malformed one.
    // Arguments that a pattern leaves out are ignored, so all three can be passed each time:
    // "{2}./JG {0}" with 26 and "II" gives "II./JG 26".
    return fmt::format(fmt::runtime(pattern), number, Int2Ordinal(number), group);
}

// The reference is to a constant that lives as long as the program, so callers may keep it.
const NamingRule& RuleFor(Nation nation, const AircraftType& type) {
    if (nation == BRITAIN && type.Naval) return FLEET_AIR_ARM_RULE;
    for (const NamingRule& rule : NAMING_RULES) {
        if (Contains(rule.Nations, nation)) return rule;
    }
    return OTHER_NATIONS_RULE;
}

std::string NameByRule(Random& random, const NamingRule& rule, AircraftClass aircraftClass) {
    constexpr std::string_view NUMERALS[] = {"I", "II", "III", "IV"};
    const int number = random.IntInclusive(rule.LowestNumber, rule.HighestNumber);
    // The upper bound is left out. A rule with one group gets "I", which shows only if its pattern
    // uses {2}; Belgium, with two, gets "I" or "II".
    const std::string_view group = NUMERALS[random.Int(0, rule.Groups)];
    for (const auto& [classes, pattern] : rule.ByClass) {
        if (Contains(classes, aircraftClass)) return FillIn(pattern, number, group);
    }
    return FillIn(rule.UsualPattern, number, group);
}

// American designations, which Japan follows, say more about a squadron than its class of aircraft.

std::string_view CarrierPattern(const AircraftType& type) {
    // Tested before the seaplane, so a floatplane fighter is still VF.
    if (type.Class == FIGHTER) return "VF-{0}";
    // Tested before the switch, so a seaplane for reconnaissance is VP and not VO.
    if (type.Seaplane) return "VP-{0}";
    switch (type.Class) {
        case TORPEDO_BOMBER: return "VT-{0}";
        case RECON: return "VO-{0}";
        case HELICOPTER: return "HC-{0}";
        default: return "VA-{0}";
    }
}

std::string_view FighterPattern(const AircraftType& type, int date) {
    // Naval fighters ashore keep one designation at every date.
    if (type.Naval) return "VMF-{0}";
    // Both end months belong to the era, so January 1991 still gives TFS and February 1991 gives
    // FS.
    const bool tacticalEra = date >= DateInt(1, 1962) && date <= DateInt(1, 1991);
    return tacticalEra ? "{1} TFS" : "{1} FS";
}

std::string_view ReconPattern(const AircraftType& type) {
    if (!type.Seaplane) return "SRS-{0}";
    // Among seaplanes the bomb load tells light from heavy: 499 gives VMO, 500 gives VP.
    return type.BombLoad < 500 ? "VMO-{0}" : "VP-{0}";
}

std::string_view BomberPattern(Random& random, const AircraftType& type) {
    if (type.Naval) {
        if (random.Chance(10)) return "VMS-{0}";
        // A second, separate draw, made in the nine cases of ten that the first leaves. Overall
        // that is 10% VMS, 9% VMSB and 81% VMB.
        return random.Chance(10) ? "VMSB-{0}" : "VMB-{0}";
    }
    // The crew decides for land types: none gives an attack squadron, one gives FS, and two or
    // more give BS.
    if (type.Crew == 0) return "{1} Attack Squadron";
    return type.Crew == 1 ? "{1} FS" : "{1} BS";
}

std::string_view LandPattern(Random& random, const AircraftType& type, int date) {
    switch (type.Class) {
        case FIGHTER:
        case FIGHTER_BOMBER: return FighterPattern(type, date);
        case TANKER: return "{1} Air Refueling Squadron";
        case TORPEDO_BOMBER: return "VMBT-{0}";
        case ANTI_SUBMARINE: return "VP-{0}";
        case RECON: return ReconPattern(type);
        // Only naval helicopters get this far, as AmericanName has already named the others.
        case HELICOPTER: return "HC-{0}";
        // Takes in dive bombers, attackers, level bombers and any other class not listed above.
        default: return BomberPattern(random, type);
    }
}

std::string ArmyHelicopterName(Random& random) {
    // Nine in ten are battalions numbered 1 to 299. The rest take two numbers, as in "1st
    // Squadron, 9th Cavalry", which FillIn cannot supply from its single number, so they are
    // formatted directly.
    if (!random.Chance(10)) return FillIn("{1} Assault Helicopter Battalion", random.IntInclusive(1, 299));
    const std::string squadron = Int2Ordinal(random.IntInclusive(1, 4));
    return fmt::format("{} Squadron, {} Cavalry", squadron, Int2Ordinal(random.IntInclusive(2, 12)));
}

std::string AmericanName(Random& random, const AircraftType& type, bool carrierBased, int date) {
    // Comes first because army helicopters draw from number ranges of their own. Aboard a carrier,
    // even a helicopter that is not naval goes on to the carrier patterns.
    if (!carrierBased && type.Class == HELICOPTER && !type.Naval) return ArmyHelicopterName(random);
    const int number = random.IntInclusive(1, 399);
    // The date matters only ashore, where it settles the name of land-based fighters.
    return FillIn(carrierBased ? CarrierPattern(type) : LandPattern(random, type, date), number);
}

}  // namespace

std::string RandomSquadronName(Random& random, Nation nation, const AircraftType& type, bool carrierBased, int date) {
    if (IsOneOf(nation, US, JAPAN)) return AmericanName(random, type, carrierBased, date);
    // Basing and date play no part under the rules; for these nations the type's class and, for
    // Britain, whether it is naval decide the pattern.
    return NameByRule(random, RuleFor(nation, type), type.Class);
}

}  // namespace varnholt
