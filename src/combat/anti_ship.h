#pragma once

#include "combat/action.h"

// What the attacks of aircraft and of warships on a ship have in common.
namespace varnholt::combat {

// How the log tells of a sinking, by the weapon that caused it.
constexpr std::string_view SUNK_BY_GUNFIRE[] = {"sinks from battle damage", "magazine explodes",
                                                "floods rapidly and capsizes", "abandoned due to heavy damage",
                                                "abandoned due to uncontrollable fires"};
constexpr auto SUNK_BY_BOMB = std::span(SUNK_BY_GUNFIRE).first<4>();
constexpr std::string_view SUNK_BY_TORPEDO[] = {"sinks from battle damage", "magazine explodes",
                                                "begins flooding rapidly and capsizes",
                                                "abandoned due to heavy damage"};
constexpr std::string_view SUNK_BY_DEPTH_CHARGE[] = {
    "pressure hull collapses", "breaks apart", "sinks due to uncontrollable flooding", "suffers internal explosion"};

inline TargetKind TargetKindOf(const Ship& ship) {
    return ship.Type->Submarine ? TARGET_SUBMARINES : TARGET_SHIPS;
}

// 0 for the quietest ship that sonar can hear, above 1 for a surface ship.
inline float Noise(const Ship& ship) {
    return WarshipType::NoiseDetectionProbability(ship.Type->NoiseLevel);
}

// A hit below the waterline does three times the harm.
inline float ImpactFactor(const Munition& munition) {
    return munition.Type == TYPE_TORPEDO ? 3 : 1;
}

// Whether the target's close-in weapons stop the munition, which the log then tells.
inline bool StoppedByCIWS(const Action& attack, const Ship& target, const Munition& munition) {
    if (munition.Type == TYPE_TORPEDO) return false;
    if (attack.random.Int(0, 100) >= WarshipType::CIWSFactor(target.Type->CIWS, target.Type->Nationality)) return false;
    attack.Log("{} shoots down {} with CIWS", target.FullName(), munition.Name);
    return true;
}

}  // namespace varnholt::combat
