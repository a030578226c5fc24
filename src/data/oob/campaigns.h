/*
 * Declares the orders of battle, one constant for each campaign. The extern matters: a constexpr
 * definition is otherwise private to its own source file, so a file that defines one must include
 * this header first for other files to link to it.
 */
#pragma once

#include "data/oob/entries.h"

namespace varnholt::oob {

extern const OrderOfBattle CHINESE_INTERVENTION_FORCES;
extern const OrderOfBattle EAST_ASIA_1950_FORCES;
extern const OrderOfBattle EAST_ASIA_1965_FORCES;
extern const OrderOfBattle EAST_ASIA_1975_FORCES;
extern const OrderOfBattle FRENCH_INDOCHINA_FORCES;
extern const OrderOfBattle INCHON_LANDING_FORCES;
extern const OrderOfBattle INDONESIAN_INDEPENDENCE_FORCES;
extern const OrderOfBattle KONFRONTASI_FORCES;
extern const OrderOfBattle KOREA_1950_FORCES;
extern const OrderOfBattle MALAYA_FORCES;
extern const OrderOfBattle PUSAN_PERIMETER_FORCES;
extern const OrderOfBattle ROLLING_THUNDER_FORCES;
extern const OrderOfBattle TET_OFFENSIVE_FORCES;
extern const OrderOfBattle VIETNAM_1965_FORCES;
extern const OrderOfBattle VIETNAM_1967_FORCES;
extern const OrderOfBattle VIETNAM_1972_FORCES;

}  // namespace varnholt::oob
