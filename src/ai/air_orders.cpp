/*
 * Hands out the side's air orders as a series of missions, from nuclear strikes down to cover for
 * the attacks. Missions draw on idle squadrons, so their sequence in PlanAirOrders is their
 * priority: a squadron that got an order is no longer available to the next. AirMissions prepares
 * target lists and the reach of each squadron once, then searches them for every mission. The
 * missions also share the plan's AttackCount, which strikes raise and CoverAttacks spends on
 * patrols.
 */
#include "ai/air_basing.h"
#include "ai/phases.h"
#include "base/numbers.h"
#include "game/orders.h"

namespace varnholt {
namespace {

// One land-based squadron in so many is called on to support the offensive, and half as many from carriers.
constexpr int SUPPORT_ODDS = 3;
// Scouts look at one place in so many, so that they fan out.
constexpr int RECON_ODDS = 6;
// CoverAttacks reads this count, so a nuclear strike can draw two patrols where an ordinary attack
// draws one.
constexpr int ATTACKS_PER_NUCLEAR_STRIKE = 2;
constexpr int KAMIKAZE_CHANCE = 60;
// The date must be later than this, so December 1942 itself is still too early.
constexpr int LAST_MONTH_BEFORE_KAMIKAZE = DateInt(12, 1942);

using Targets = std::vector<Location*>;

Targets AtLevel(const Plan& plan, const Targets& places, DiplomacyLevel level) {
    return Where(places, [&](const Location* place) { return plan.Level(place->Nationality) >= level; });
}

// Each mission takes only a share of the squadrons and passes over targets at random, which spreads the effort and
// keeps the player guessing. Targets are listed by rank.
class AirMissions {
public:
    explicit AirMissions(Plan& plan)
        : plan_(plan),
          enemyPlaces_(Where(plan.RankedLocation, [&](const Location* place) { return !plan.Holds(*place); })),
          enemyShips_(Where(AtLevel(plan, plan.RankedLocation, DIPLOMACY_FULL_TACTICAL),
                            [&](const Location* place) { return plan.EnemyNavalPower[*place] > 0; })) {
        // Has to come before any mission, since FirstInReach looks up the reach by squadron.
        MeasureReach();
    }

    void DropNuclearWeapons() {
        Targets unstruck = AtLevel(plan_, plan_.EnemyLand, DIPLOMACY_NUCLEAR);
        for (Squadron* squadron : Idle(plan_.Squadrons)) {
            if (!MayGoNuclear(*squadron) || plan_.MistakeMade()) continue;
            // No chance is involved in the choice: the squadron gets the first listed target
            // within reach, and the target then leaves the list so that the next squadron of this
            // mission picks another.
            Location* target = FirstInReach(*squadron, unstruck, [](const Location&) { return true; });
            if (target == nullptr) continue;
            plan_.AddOrderIfPossible(*squadron, *target, ORDER_NUCLEARSTRIKE);
            plan_.AttackCount[*target] += ATTACKS_PER_NUCLEAR_STRIKE;
            std::erase(unstruck, target);
        }
    }

    void SupportOffensives() {
        const Targets battles =
            Where(plan_.EnemyLand, [&](const Location* place) { return plan_.UnderAttack(*place); });
        for (Squadron* squadron : Idle(plan_.Squadrons)) {
            if ((squadron->Carrier != nullptr && !plan_.Coin()) || !plan_.OneIn(SUPPORT_ODDS)) continue;
            Location* battle = Choose(*squadron, battles);
            if (battle == nullptr || plan_.MistakeMade()) continue;
            // Fighters add nothing to AttackCount, while strikes do and so can attract cover
            // later.
            if (squadron->Type->Class == FIGHTER) {
                plan_.AddOrderIfPossible(*squadron, *battle, ORDER_CAP);
            } else {
                Attack(*squadron, *battle, ORDER_STRIKE);
            }
        }
    }

    void LaunchCarrierStrikes() {
        for (Squadron* squadron : Idle(plan_.Squadrons)) {
            if (squadron->Carrier == nullptr) continue;
            const AircraftClass role = squadron->Type->Class;
            // Torpedo bombers always go on to the hunt, dive and level bombers half the time. The
            // others stay free for later missions.
            if (role == TORPEDO_BOMBER || (IsOneOf(role, DIVE_BOMBER, LEVEL_BOMBER) && plan_.Coin()))
                HuntShips(*squadron);
        }
    }

    void HuntSubmarines() {
        for (Squadron* squadron : Idle(plan_.Squadrons)) {
            // It shares HuntShips with the carrier strikes, so a carrier squadron that found
            // nothing there gets a second try if it has any ASW value.
            if (squadron->Type->ASW > 0) HuntShips(*squadron);
        }
    }

    void Reconnoitre() {
        const Targets places = AtLevel(plan_, enemyPlaces_, DIPLOMACY_FULL_TACTICAL);
        for (Squadron* squadron : Idle(plan_.Squadrons)) {
            const bool scout = squadron->Type->Class == RECON || (squadron->Type->Class == HELICOPTER && plan_.Coin());
            if (!scout || !Flies(*squadron, DIPLOMACY_FULL_TACTICAL)) continue;
            // With three places in reach, a scout passes over them all in (5/6)^3, or about 58%,
            // of cases and stays idle.
            if (Location* place = Choose(*squadron, places, RECON_ODDS)) {
                plan_.AddOrderIfPossible(*squadron, *place, ORDER_RECON);
            }
        }
    }

    // Alone among the missions, this one tries the next target when an order is refused.
    void StrikeLand() {
        const Targets places = AtLevel(plan_, plan_.EnemyLand, DIPLOMACY_FULL_TACTICAL);
        for (Squadron* squadron : Idle(plan_.Squadrons)) {
            if (squadron->Type->Class == FIGHTER || !squadron->StrikeCapable()) continue;
            if (!plan_.Coin() || !Flies(*squadron, DIPLOMACY_FULL_TACTICAL)) continue;
            // The order is given inside the search: an empty answer from AddOrderIfPossible means
            // that it was accepted and ends the search. The kind of strike is drawn anew for each
            // place tried, and a target is returned only for an accepted order, so the count below
            // rises only then.
            const Location* target = FirstInReach(*squadron, places, [&](Location& place) {
                return plan_.Coin() && plan_.AddOrderIfPossible(*squadron, place, LandStrikeOrder(*squadron)).empty();
            });
            if (target != nullptr) ++plan_.AttackCount[*target];
        }
    }

    void StrikeShips() {
        // Ships at places that the side holds are left out here, though HuntShips still considers
        // them.
        const Targets waters = Where(enemyShips_, [&](const Location* place) { return !plan_.Holds(*place); });
        for (Squadron* squadron : Idle(plan_.Squadrons)) {
            if (!squadron->NavalStrikeCapable() || !plan_.Coin() || !Flies(*squadron, DIPLOMACY_FULL_TACTICAL))
                continue;
            if (Location* target = Choose(*squadron, waters)) Attack(*squadron, *target, NavalStrikeOrder(*squadron));
        }
    }

    void BombIndustry() {
        // The level alone is not enough: the city's nation must also be at war by the diplomatic
        // status.
        const Targets cities =
            Where(AtLevel(plan_, plan_.EnemyLand, DIPLOMACY_FULL_STRATEGIC),
                  [&](const Location* city) { return plan_.game.DiplomaticStatus.InWar(city->Nationality); });
        for (Squadron* squadron : Idle(plan_.Squadrons)) {
            if (!squadron->StrategicBombingCapable() || !plan_.Coin()) continue;
            if (!Flies(*squadron, DIPLOMACY_FULL_STRATEGIC)) continue;
            if (Location* city = Choose(*squadron, cities)) Attack(*squadron, *city, BombingOrder(*squadron));
        }
    }

    // Each attack draws at most one patrol.
    void CoverAttacks() {
        Targets uncovered = Where(enemyPlaces_, [&](const Location* place) { return plan_.AttackCount[*place] > 0; });
        for (Squadron* squadron : Idle(plan_.Squadrons)) {
            if (!squadron->CAPCapable() || plan_.MistakeMade()) continue;
            Location* place = Choose(*squadron, uncovered);
            if (place == nullptr) continue;
            plan_.AddOrderIfPossible(*squadron, *place, ORDER_CAP);
            // Two attacks on a place take two patrols, 2 to 1 to 0, and then it leaves the list.
            // Without the removal the count would pass below zero and the place would go on
            // attracting fighters.
            if (--plan_.AttackCount[*place] == 0) std::erase(uncovered, place);
        }
    }

private:
    // The same as `MissionRadius`, but looks for tankers once a base instead of once a squadron.
    void MeasureReach() {
        const UnitManager& units = plan_.game.uman;
        PerLocation<float> boost(plan_.game.lman);
        for (const Squadron& squadron : units.sqn) {
            if (squadron.Type->Class != TANKER || squadron.Team != plan_.ai.team) continue;
            float& atBase = boost[*squadron.Location];
            // Zero doubles as "not looked up yet", so a second tanker at the same base reuses the
            // first one's result.
            if (atBase == 0) atBase = units.TankerRangeBoost(*squadron.Location, squadron.Team);
        }
        // Addressed by a squadron's Index, hence sized by Extent. Slots outside the plan's
        // squadrons stay at 0, and no distance is below that.
        squadronReach_.resize(units.sqn.Extent());
        for (const Squadron* squadron : plan_.Squadrons) {
            // The boost needs a tanker of the same side at the squadron's own location and a type
            // that can refuel in the air.
            squadronReach_[squadron->Index] =
                UnrefuelledRadius(*squadron) + (squadron->Type->AARCapable ? boost[*squadron->Location] : 0);
        }
    }

    template <typename Test>
    Location* FirstInReach(const Squadron& squadron, const Targets& targets, Test taken) {
        const float reach = squadronReach_[squadron.Index];
        // Distance is tested first, because the second test may draw a chance or even give an
        // order. It must not run for a place out of reach, nor after one has been taken.
        const auto found = std::ranges::find_if(
            targets, [&](Location* place) { return plan_.Distance(squadron, *place) < reach && taken(*place); });
        return found == targets.end() ? nullptr : *found;
    }

    // Each target within reach in turn has one chance in so many.
    Location* Choose(const Squadron& squadron, const Targets& targets, int odds = 2) {
        // At the default odds the first target in reach is taken in 1/2 of cases, the second in
        // 1/4, the third in 1/8. If there are no more, the remaining 1/8 get null.
        return FirstInReach(squadron, targets, [&](const Location&) { return plan_.OneIn(odds); });
    }

    // Its nation is deep enough in the war, and the staff does not overlook it.
    bool Flies(const Squadron& squadron, DiplomacyLevel level) {
        return plan_.Level(squadron.Nationality) >= level && !plan_.MistakeMade();
    }

    void Attack(Squadron& squadron, Location& target, OrderType mission) {
        plan_.AddOrderIfPossible(squadron, target, mission);
        // StrikeLand does not come through here, as its search has already given the order, and
        // keeps the count itself.
        ++plan_.AttackCount[target];
    }

    void HuntShips(Squadron& squadron) {
        if (plan_.MistakeMade()) return;
        // Enemy ships at the squadron's own location come first and need no particular level of
        // war. Going farther out does.
        if (plan_.EnemyNavalPower[*squadron.Location] > 0) {
            Attack(squadron, *squadron.Location, ORDER_NAVALSTRIKE);
        } else if (plan_.Level(squadron.Nationality) >= DIPLOMACY_FULL_TACTICAL) {
            Location* waters = Choose(squadron, enemyShips_);
            if (waters != nullptr) plan_.AddOrderIfPossible(squadron, *waters, ORDER_NAVALSTRIKE);
        }
    }

    bool MayGoNuclear(const Squadron& squadron) const {
        // The game's rules, the aircraft type and the nation's level must all allow it.
        return plan_.game.victory.NuclearWeapons && squadron.Type->NuclearCapable &&
               plan_.Level(squadron.Nationality) == DIPLOMACY_NUCLEAR;
    }

    OrderType BombingOrder(const Squadron& squadron) const {
        return MayGoNuclear(squadron) ? ORDER_NUCLEARSTRIKE : ORDER_STRATEGICBOMBING;
    }

    OrderType LandStrikeOrder(const Squadron& squadron) {
        const bool industryIsAnAim = plan_.game.victory.AimsOf(plan_.ai.team).IndustryTarget > 0;
        // Without an industry target among the side's aims it is always a plain strike. With one,
        // a capable squadron bombs half the time, and BombingOrder may turn that into a nuclear
        // strike.
        const bool bombs = industryIsAnAim && plan_.Coin() && squadron.StrategicBombingCapable();
        return bombs ? BombingOrder(squadron) : ORDER_STRIKE;
    }

    OrderType NavalStrikeOrder(const Squadron& squadron) {
        const GameLogic& game = plan_.game;
        // Equal industry scores do not count as desperate. When all four conditions hold, 60 in
        // 100 such orders become kamikaze attacks.
        const bool desperate = plan_.ai.team == AXIS && game.IndustryScore[AXIS] < game.IndustryScore[ALLIED] &&
                               squadron.Nationality == JAPAN && game.DateStatic > LAST_MONTH_BEFORE_KAMIKAZE;
        return desperate && plan_.Chance(KAMIKAZE_CHANCE) ? ORDER_KAMIKAZE : ORDER_NAVALSTRIKE;
    }

    Plan& plan_;
    Targets enemyPlaces_;               // Ocean zones too.
    Targets enemyShips_;                // Wherever they may be attacked.
    std::vector<float> squadronReach_;  // By slot.
};

// They serve by staying at their base, where they lengthen the reach of the others.
void GroundTankers(Plan& plan) {
    for (Squadron* squadron : plan.Squadrons) {
        if (squadron->Type->Class == TANKER) DeleteOrder(plan.game, squadron->Order);
    }
}

}  // namespace

void PlanAirOrders(Plan& plan) {
    AirMissions missions(plan);
    // Home patrols are settled before the missions, which leaves those fighters out of the
    // offensive.
    PlanAirDefence(plan);
    missions.DropNuclearWeapons();
    missions.SupportOffensives();
    missions.LaunchCarrierStrikes();
    missions.HuntSubmarines();
    missions.Reconnoitre();
    missions.StrikeLand();
    missions.StrikeShips();
    // Squadrons that move here are no longer idle for the two missions that follow.
    PlanRebasing(plan);
    missions.BombIndustry();
    // Follows the strikes because it needs their final AttackCount.
    missions.CoverAttacks();
    // Last, since a tanker whose order was removed earlier would be idle again and could be picked
    // by the next mission.
    GroundTankers(plan);
}

}  // namespace varnholt
