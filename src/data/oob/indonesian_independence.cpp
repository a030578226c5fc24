// Indonesia's war of independence, from the British landings of October 1945.

#include "data/oob/campaigns.h"
#include "data/oob/colonial_forces.h"

namespace varnholt::oob {
namespace {

// clang-format off
constexpr DivisionLine DIVISIONS[] = {
    NamedDivision("9th Indian Infantry Brigade", "Singapore", BRITAIN, BRITISH_BRIGADE, 2750, 0, 36),
    NamedDivision("123rd Indian Infantry Brigade", "Singapore", BRITAIN, BRITISH_BRIGADE, 2750, 0, 36),
    NamedDivision("161st Indian Infantry Brigade", "Djakarta", BRITAIN, BRITISH_BRIGADE, 2750, 0, 36),
    NamedDivision("1st Indian Infantry Brigade", "Djakarta", BRITAIN, BRITISH_BRIGADE, 2750, 0, 36),
    NamedDivision("37th Indian Infantry Brigade", "Djakarta", BRITAIN, BRITISH_BRIGADE, 2750, 0, 36),
    NamedDivision("49th Indian Infantry Brigade", "Surabaya", BRITAIN, BRITISH_BRIGADE, 2750, 0, 36),
    RandomDivisions(2, "Brunei", BRITAIN),
    RandomDivisions(1, "Brunei", AUSTRALIA),
    RandomDivisions(3, "Balikpapan", DUTCH),
    RandomDivisions(1, "Pontianak", DUTCH),
    RandomDivisions(1, "Banjarmasin", DUTCH),
    RandomDivisions(2, "Samarinda", DUTCH),
    RandomDivisions(1, "Bontang", DUTCH),
    RandomDivisions(2, "Surakarta", INDONESIA),
    RandomDivisions(2, "Semarang", INDONESIA),
    RandomDivisions(2, "Tegal", INDONESIA),
    RandomDivisions(2, "Banyumas", INDONESIA),
    RandomDivisions(2, "Merangin", INDONESIA),
    RandomDivisions(2, "Pekanbaru", INDONESIA),
    RandomDivisions(1, "Padang Sidempuan", INDONESIA),
    RandomDivisions(3, "Rengat", INDONESIA),
    RandomDivisions(1, "Tanjungpandan", JAPANESE_HOLDOUTS),
    RandomDivisions(1, "Bima", JAPANESE_HOLDOUTS),
    RandomDivisions(1, "Palu", JAPANESE_HOLDOUTS),
    RandomDivisions(1, "Kupang", JAPANESE_HOLDOUTS),
};

// These rows fix their date at DateInt(10, 1945), month first and then year, instead of passing
// CURRENT_MONTH. Britain gets 2 + 2 and the Dutch 1, while INDONESIA and JAPANESE_HOLDOUTS have no
// squadron row.
constexpr SquadronLine SQUADRONS[] = {
    RandomSquadrons(2, "Singapore", BRITAIN, DateInt(10, 1945)),
    RandomSquadrons(2, "Brunei", BRITAIN, DateInt(10, 1945)),
    RandomSquadrons(1, "Balikpapan", DUTCH, DateInt(10, 1945)),
};

// The single entry sets nothing but Month, so its lists of divisions, squadrons and task forces
// keep their defaults.
constexpr Arrival ARRIVALS[] = {
    {.Month = DateInt(2, 1954)},
};
// clang-format on

}  // namespace

// COMMONWEALTH_FLEET serves directly as the task force list, whereas konfrontasi.cpp nests it as
// one row among others, so a change to it reaches both campaigns. Schedule has braces of its own
// because it takes a list of arrival tables, here just one.
constexpr OrderOfBattle INDONESIAN_INDEPENDENCE_FORCES = {
    .Divisions = DIVISIONS,
    .Squadrons = SQUADRONS,
    .TaskForces = COMMONWEALTH_FLEET,
    .Schedule = {ARRIVALS},
};

}  // namespace varnholt::oob
