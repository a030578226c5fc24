#pragma once

// Forces of the colonial wars that more than one campaign fields.

#include "data/oob/entries.h"

namespace varnholt::oob {

// clang-format off
inline constexpr DivisionLine FRENCH_EXPEDITIONARY_CORPS[] = {
    NamedDivision("1st Foreign Legion Infantry Battalion", "Hue", FRANCE, FRENCH_REGIMENT, 1123, 0, 32, 43),
    NamedDivision("2nd Foreign Legion Infantry Battalion", "Hanoi", FRANCE, FRENCH_REGIMENT, 1098, 0, 32, 42.5f),
    NamedDivision("1st Colonial Artillery Regiment", "Saigon", FRANCE, FRENCH_REGIMENT, 1354, 0, 32, 42.5f),
    NamedDivision("2nd Colonial Artillery Regiment", "Hanoi", FRANCE, FRENCH_REGIMENT, 1523, 0, 38, 44.2f),
    NamedDivision("3rd Colonial Artillery Regiment", "Hue", FRANCE, FRENCH_REGIMENT, 1208, 0, 56, 40),
    NamedDivision("1st Colonial Engineer Battalion", "Hanoi", FRANCE, FRENCH_REGIMENT, 732, 0, 12, 35),
    NamedDivision("2nd Colonial Engineer Battalion", "Saigon", FRANCE, FRENCH_REGIMENT, 611, 0, 12, 33),
    NamedDivision("2nd Colonial Infantry Division", "Hanoi", FRANCE, FRENCH_REGIMENT, 12321, 0, 120, 40),
    NamedDivision("3rd Colonial Infantry Division", "Saigon", FRANCE, FRENCH_REGIMENT, 8020, 0, 60, 35),
    NamedDivision("9th Colonial Infantry Division", "Phnom Penh", FRANCE, FRENCH_REGIMENT, 7050, 0, 70, 30),
    NamedDivision("1st Marine Infantry Division", "Da Nang", FRANCE, FRENCH_REGIMENT, 6023, 0, 30, 35),
    NamedDivision("7th Colonial Infantry Division", "Hue", FRANCE, FRENCH_REGIMENT, 5052, 0, 40, 20),
    NamedDivision("13th Demi-Brigade of Foreign Legion", "Hanoi", FRANCE, FRENCH_BATTALION, 550, 0, 30, 30),
    NamedDivision("1st Foreign Legion Parachute Battalion", "Dien Bien Phu", FRANCE, FRENCH_PARATROOPS, 600, 0, 30, 41),
    NamedDivision("Groupement de Commandos Mixtes Aéroportés", "Hanoi", SOUTH_VIETNAM, FRENCH_PARATROOPS, 855, 0, 31, 41),
    NamedDivision("1st Marine Infantry Parachute Battalion", "Nha Trang", FRANCE, FRENCH_PARATROOPS, 650, 0, 30, 46),
    NamedDivision("1st Colonial Artillery Regiment", "Hanoi", FRANCE, FRENCH_REGIMENT, 700, 0, 46, 25),
    NamedDivision("21st Colonial Artillery Regiment", "Saigon", FRANCE, FRENCH_REGIMENT, 800, 0, 48, 30),
    NamedDivision("1st Foreign Legion Mortar Mixed Battalion", "Dien Bien Phu", FRANCE, FRENCH_PARATROOPS, 550, 0, 16, 35),
    NamedDivision("6th Colonial Engineers Battalion", "Phnom Penh", FRANCE, FRENCH_REGIMENT, 600, 0, 20, 20),
};

// The security forces of Malaya and the three insurgent headquarters that they hunt.
inline constexpr DivisionLine MALAYAN_EMERGENCY_FORCES[] = {
    NamedDivision("1st Battalion, Seaforth Highlanders", "Singapore", BRITAIN, BRITISH_BRIGADE, 750, 10, 6, 37),
    NamedDivision("1st Battalion, King's Own Yorkshire Light Infantry", "Butterworth", BRITAIN, BRITISH_BRIGADE, 900, 12, 10, 39),
    NamedDivision("40th Field Regiment, Royal Artillery", "Kuala Lumpur", BRITAIN, BRITISH_BRIGADE, 620, 0, 44, 38),
    NamedDivision("1st Battalion, Royal Malay Regiment", "Butterworth", MALAYA, MALAY_BATTALION, 900, 0, 6, 32),
    NamedDivision("2nd Battalion, Royal Malay Regiment", "Kota Bharu", MALAYA, MALAY_BATTALION, 850, 0, 6, 32),
    NamedDivision("3rd Battalion, Royal Malay Regiment", "Kuala Lumpur", MALAYA, MALAY_BATTALION, 800, 0, 6, 31),
    NamedDivision("4th Battalion, Royal Malay Regiment", "Ipoh", MALAYA, MALAY_BATTALION, 750, 0, 4, 28),
    NamedDivision("5th Battalion, Royal Malay Regiment", "Kuantan", MALAYA, MALAY_BATTALION, 700, 0, 4, 27),
    NamedDivision("3rd Regimental HQ", "Kuala Krai", MALAYAN_NLA, MNLA_HEADQUARTERS, 1220, 0, 10, 30),
    NamedDivision("6th Regimental HQ", "Gua Mersang", MALAYAN_NLA, MNLA_HEADQUARTERS, 1320, 0, 10, 30),
    NamedDivision("12th Regimental HQ", "Kluang", MALAYAN_NLA, MNLA_HEADQUARTERS, 1020, 0, 10, 30),
};

// These commands have no ships, so they never come into play.
inline constexpr TaskForceLine COMMONWEALTH_FLEET[] = {
    EmptyTaskForces(3, "Singapore", BRITAIN),
    EmptyTaskForces(1, "Brunei", BRITAIN),
    EmptyTaskForces(1, "Singapore", AUSTRALIA),
    EmptyTaskForces(1, "Brunei", AUSTRALIA),
    EmptyTaskForces(1, "Singapore", NEW_ZEALAND),
};
// clang-format on

}  // namespace varnholt::oob
