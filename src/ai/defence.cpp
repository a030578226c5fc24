/*
 * Plans paradrops, guerrilla recruitment and the reinforcement of weak places near the front, each
 * as a separate pass that writes orders and notes into the shared plan. For reinforcement, a
 * Defence first gathers the idle divisions by the place where they stand. PlanDefence then walks
 * the plan's own land in its given order, and each weak place takes the best-fitting division
 * still in reserve, so earlier places have first pick. Places for which nobody could be found end
 * up in one note.
 */
#include <cmath>

#include "ai/phases.h"

namespace varnholt {
namespace {

// Paratroops avoid a real garrison, and a crossroads that the enemy can reinforce from every side.
constexpr int STRONGEST_DROP_ZONE_GARRISON = 4999;
constexpr int MOST_ENEMY_ROADS_TO_DROP_ZONE = 2;
constexpr int RECRUIT_NEXT_DOOR_CHANCE = 50;

// Hops from the front.
constexpr int DEEPEST_DEFENDED_PLACE = 2;
// A reinforcement's misfit is the power that it has too much or too little, and its march. One's own country counts.
constexpr float MISFIT_PER_KM = 2;
constexpr float HOMELAND_MISFIT_SHARE = 0.4f;
constexpr float WORST_MISFIT = 999999;

// All conditions must hold: a high enough involvement in the country, some worth in size or
// strategic value, few enemy roads and a light garrison. Only direct road neighbours are counted,
// so a place with three enemy neighbours is refused and one with two may pass.
bool IsDropZone(const Plan& plan, const Location& place) {
    const auto enemyRoads = std::ranges::count(place.LandRoute, plan.ai.OtherTeam, &Location::Team);
    return plan.Level(place.EffectiveNationality(plan.game.DateStatic)) >= DIPLOMACY_FULL_STRATEGIC &&
           place.Size + place.StrategicValue > 0 && enemyRoads <= MOST_ENEMY_ROADS_TO_DROP_ZONE &&
           plan.EnemyStrength(place) <= STRONGEST_DROP_ZONE_GARRISON;
}

// The order is given inside the test: any_of stops at the first division whose order comes back
// without an objection, so a place gets at most one division. Divisions that already have orders
// are passed over.
bool DropOn(Plan& plan, Location& place, const std::vector<Division*>& paratroops) {
    return std::ranges::any_of(paratroops, [&](Division* division) {
        return division->Order == nullptr && plan.Distance(*division, place) <= AIRBORNE_TRANSPORT_RANGE &&
               plan.AddOrderIfPossible(*division, place, ORDER_PARADROP).empty();
    });
}

bool HasSympathisers(const Plan& plan, const Location& place, Nation recruiter) {
    return place.Nationality == recruiter ||
           Nations::GetOccupiedNationality(place.Nationality, plan.game.DateStatic) == recruiter;
}

// Starts from the recruiter's own place, so that is the answer when no neighbour qualifies. A
// neighbour must be worth strictly more, lie outside our hands and have people of the recruiter's
// nation; between equals the first on the road list stays.
Location& BestRecruitingGround(const Plan& plan, const Division& recruiter) {
    Location* best = recruiter.Location;
    for (Location* next : recruiter.Location->LandRoute) {
        if (plan.LocationValue[*next] > plan.LocationValue[*best] && !plan.Holds(*next) &&
            HasSympathisers(plan, *next, recruiter.Nationality)) {
            best = next;
        }
    }
    return *best;
}

// The best candidate so far. A null Unit means that none has been found, and since the search
// starts at the worst misfit, a candidate must come in below that to be taken at all.
struct Reinforcement {
    // Among equals the lowest slot goes, wherever it stands.
    bool BeatenBy(const Division& rival, float misfit) const {
        return misfit < Misfit || (misfit == Misfit && Unit != nullptr && rival.Index < Unit->Index);
    }

    Division* Unit = nullptr;
    Movement Route = MOVEMENT_LAND;
    float Misfit = WORST_MISFIT;
};

// Whom a place in need may draw on: those with troops to spare, or failing them any that would still be better off.
enum class Donors { WithSurplus, BetterOff };

class Defence {
public:
    // A place joins the camps only while its list is still empty, so it is listed once however
    // many divisions stand there.
    explicit Defence(Plan& plan) : plan_(plan), reserves_(plan.game.lman) {
        for (Division* division : Idle(plan.Divisions)) {
            if (division->AIStatic) continue;
            if (reserves_[*division->Location].empty()) camps_.push_back(division->Location);
            reserves_[*division->Location].push_back(division);
        }
    }

    // False when there is nobody to send.
    bool Reinforce(Location& place) {
        // Donors with a surplus are tried first, and the looser rule applies only when they yield
        // nobody. A division whose move is accepted leaves the reserves so that it cannot be
        // picked twice; one whose move is refused stays available to later places.
        Reinforcement help = Find(place, Donors::WithSurplus);
        if (help.Unit == nullptr) help = Find(place, Donors::BetterOff);
        if (help.Unit == nullptr) return false;
        if (plan_.OrderMove(*help.Unit, place, help.Route).empty())
            std::erase(reserves_[*help.Unit->Location], help.Unit);
        return true;
    }

private:
    // What a donor must still have more than, once the division has left.
    float Floor(const Location& place, Donors donors) const {
        // For a place at -8,000, a division of 5,000 from a camp at +3,000 would leave the camp at
        // -2,000. That fails the surplus rule, which needs more than 0, but passes the second,
        // since -2,000 is still above -8,000.
        return donors == Donors::WithSurplus ? 0 : plan_.ExcessStrength[place];
    }

    float Misfit(const Division& division, const Location& place, Donors donors) const {
        // The excess of a place in need is negative, so the sum is the mismatch. Power 6,000
        // against -5,000 from 200 km gives 1,000 + 400 = 1,400, or 560 for a division on its home
        // soil. That discount is dropped in the second round.
        const float misfit = std::abs(plan_.PowerOf(division) + plan_.ExcessStrength[place]) +
                             MISFIT_PER_KM * plan_.Distance(division, place);
        const bool homeland = donors == Donors::WithSurplus && division.Nationality == place.Nationality;
        return homeland ? misfit * HOMELAND_MISFIT_SHARE : misfit;
    }

    void Consider(Division& division, const Location& place, Donors donors, Reinforcement& best) const {
        // The route is worked out last, and only for a division that would otherwise become the
        // best.
        if (plan_.ExcessStrength[*division.Location] - plan_.PowerOf(division) <= Floor(place, donors)) return;
        const float misfit = Misfit(division, place, donors);
        if (!best.BeatenBy(division, misfit) || !plan_.MaySend(division, place)) return;
        const Movement route = AIDivisionCanMove(plan_.game, division, place, true);
        if (IsPossible(route)) best = {&division, route, misfit};
    }

    Reinforcement Find(const Location& place, Donors donors) const {
        Reinforcement best;
        for (const Location* camp : camps_) {
            // A camp already at or below the floor can be skipped whole, since losing a division
            // would not raise it.
            if (plan_.ExcessStrength[*camp] <= Floor(place, donors) || !plan_.Connected(*camp, place)) continue;
            for (Division* division : reserves_[*camp]) Consider(*division, place, donors, best);
        }
        return best;
    }

    Plan& plan_;
    PerLocation<std::vector<Division*>> reserves_;  // Idle and mobile.
    std::vector<const Location*> camps_;            // Where there were any.
};

}  // namespace

void PlanParadrops(Plan& plan) {
    const std::vector<Division*> paratroops = Where(plan.Divisions, [](const Division* division) {
        return division->Type->Airborne && division->Supply == MAX_SUPPLY;
    });
    std::vector<Location*> dropZones;
    for (Location* place : plan.EnemyLand) {
        // The order of the tests matters: DropOn comes last because it gives the order, so a place
        // spoiled by a mistake costs no paratroops.
        if (!IsDropZone(plan, *place) || plan.MistakeMade() || !DropOn(plan, *place, paratroops)) continue;
        ++plan.AttackCount[*place];
        dropZones.push_back(place);
    }
    if (!dropZones.empty()) plan.MakeNote("Paratroopers will be attacking " + LocationListString(dropZones) + ".");
}

// Goes through all divisions, idle or not, and leaves it to AddOrderIfPossible to turn an order
// down. Half of the recruiters do not look beyond their own place.
void PlanRecruitment(Plan& plan) {
    for (Division* division : plan.Divisions) {
        if (!division->Type->GuerillaRecruiter || plan.MistakeMade()) continue;
        const bool looksAround = plan.Chance(RECRUIT_NEXT_DOOR_CHANCE);
        Location& ground = looksAround ? BestRecruitingGround(plan, *division) : *division->Location;
        plan.AddOrderIfPossible(*division, ground, ORDER_RECRUIT);
    }
}

void PlanDefence(Plan& plan) {
    Defence defence(plan);
    std::vector<Location*> unaided;
    for (Location* place : plan.OwnLand) {
        if (plan.ExcessStrength[*place] >= 0 || plan.DistanceFromFrontline[*place] > DEEPEST_DEFENDED_PLACE) continue;
        // A mistake passes over the place silently: it gets no help and is not reported as unaided
        // either.
        if (!plan.MistakeMade() && !defence.Reinforce(*place)) unaided.push_back(place);
    }
    if (unaided.empty()) return;
    plan.MakeNote(LocationListString(unaided) + (unaided.size() > 1 ? " are" : " is") +
                  " poorly defended, but no reinforcements are available.");
}

}  // namespace varnholt
