// The French Union against the Viet Minh.

#include "data/oob/campaigns.h"
#include "data/oob/colonial_forces.h"

namespace varnholt::oob {
namespace {

// clang-format off
constexpr DivisionLine DIVISIONS[] = {
    FRENCH_EXPEDITIONARY_CORPS,
    NamedDivision("12th Colonial Garrison", "Cao Bang", FRANCE, FRENCH_REGIMENT, 150, 0, 5),
    NamedDivision("Groupement Mobile 1", "Luang Prabang", FRANCE, FRENCH_BATTALION, 1320, 10, 20, 25),
    NamedDivision("Groupement Mobile 5", "Savannakhet", FRANCE, FRENCH_BATTALION, 1510, 10, 20, 30),
    NamedDivision("Groupement Mobile 100", "Vientiane", FRANCE, FRENCH_BATTALION, 1220, 10, 20, 20),
    RandomDivisions(2, "Saigon", SOUTH_VIETNAM),
    RandomDivisions(2, "Hanoi", SOUTH_VIETNAM),
    RandomDivisions(3, "Hue", SOUTH_VIETNAM),
    TypedDivisions(3, "Iron Triangle", NORTH_VIETNAM, VIET_MINH_REGIMENT),
    TypedDivisions(1, "Iron Triangle", NORTH_VIETNAM, VIET_MINH_HEADQUARTERS),
    TypedDivisions(1, "Chup", NORTH_VIETNAM, VIET_MINH_REGIMENT),
    TypedDivisions(4, "Long Xuyen", NORTH_VIETNAM, VIET_MINH_REGIMENT),
    TypedDivisions(1, "Long Xuyen", NORTH_VIETNAM, VIET_MINH_HEADQUARTERS),
    TypedDivisions(3, "Ca Mau", NORTH_VIETNAM, VIET_MINH_REGIMENT),
    TypedDivisions(2, "Pleiku", NORTH_VIETNAM, VIET_MINH_REGIMENT),
    TypedDivisions(1, "Dak To", NORTH_VIETNAM, VIET_MINH_REGIMENT),
    TypedDivisions(4, "A Shau Valley", NORTH_VIETNAM, VIET_MINH_REGIMENT),
    TypedDivisions(1, "A Shau Valley", NORTH_VIETNAM, VIET_MINH_HEADQUARTERS),
    TypedDivisions(1, "Ban Natong", NORTH_VIETNAM, VIET_MINH_REGIMENT),
    TypedDivisions(3, "Vinh", NORTH_VIETNAM, VIET_MINH_REGIMENT),
    TypedDivisions(2, "Thanh Hoa", NORTH_VIETNAM, VIET_MINH_REGIMENT),
    TypedDivisions(1, "Xan Nua", NORTH_VIETNAM, VIET_MINH_REGIMENT),
    TypedDivisions(3, "Son La", NORTH_VIETNAM, VIET_MINH_REGIMENT),
    TypedDivisions(5, "Thai Nguyen", NORTH_VIETNAM, VIET_MINH_REGIMENT),
    TypedDivisions(1, "Thai Nguyen", NORTH_VIETNAM, VIET_MINH_HEADQUARTERS),
    TypedDivisions(2, "Lang Son", NORTH_VIETNAM, VIET_MINH_REGIMENT),
    TypedDivisions(3, "Yen Bai", NORTH_VIETNAM, VIET_MINH_REGIMENT),
    TypedDivisions(4, "Viet Tri", NORTH_VIETNAM, VIET_MINH_REGIMENT),
    RandomDivisions(2, "Viet Tri", NORTH_VIETNAM),
    RandomDivisions(2, "Thanh Hoa", NORTH_VIETNAM),
    RandomDivisions(2, "Pleiku", NORTH_VIETNAM),
};

// Both rows belong to France, and 2 at Saigon plus 3 at Hanoi asks for 5 random squadrons.
// SOUTH_VIETNAM and NORTH_VIETNAM hold divisions above but have no row here, so this table gives
// them no squadrons. The rows pass CURRENT_MONTH, where the Indonesian campaign passes a fixed
// DateInt.
constexpr SquadronLine SQUADRONS[] = {
    RandomSquadrons(2, "Saigon", FRANCE, CURRENT_MONTH),
    RandomSquadrons(3, "Hanoi", FRANCE, CURRENT_MONTH),
};

// The place given to a task force may be open water, as here, or a port such as "Fukuoka" in the
// Korean tables. A random row states a count, a place, a country and a date but no ships, which
// NamedTaskForce rows spell out.
constexpr TaskForceLine TASK_FORCES[] = {
    RandomTaskForces(2, "East Sea", FRANCE, CURRENT_MONTH),
};
// clang-format on

}  // namespace

// Designated initializers must follow the order in which OrderOfBattle declares its members.
// Schedule is left out and takes its default, so no arrivals are listed and the campaign rests on
// its opening tables. For NORTH_VIETNAM these ask for 42 regiments, 4 headquarters and 6 random
// divisions.
constexpr OrderOfBattle FRENCH_INDOCHINA_FORCES = {
    .Divisions = DIVISIONS,
    .Squadrons = SQUADRONS,
    .TaskForces = TASK_FORCES,
};

}  // namespace varnholt::oob
