/*
 * Fights a battle at each location where both sides have ships, in rounds that give every ship
 * still afloat one turn. Before each round a stock-take drops the sunk ships and sums up each
 * side. During the round, the blows that sink ships add to their side's damage, which decides when
 * it is beaten. The battle stops after a withdrawal, too many vain searches or the round limit. A
 * withdrawal marks the side's task forces as fleeing, and that flag also changes how their ships
 * attack for the rest of the round.
 */
#include "base/text.h"
#include "combat/naval/naval_phase.h"
#include "combat/naval/ship_attack.h"

namespace varnholt::combat {
namespace {

// Fleets that cannot find or hurt each other part in the end.
constexpr int MAX_ROUNDS = 1000;
constexpr int MAX_FAILED_SEARCHES = 500;

constexpr int TARGET_DRAWS = 20;
// For its first few looks a submarine holds out for a ship above this tonnage.
constexpr int CHOOSY_DRAWS = 5;
constexpr float WORTHY_TONNAGE = 8000;

constexpr float READY_TORPEDO_SHARE = 0.2f;
// In percent, after each attack, for a fleet that has nothing with which to fight the submarines around it.
constexpr PerSide<int> HELPLESS_WITHDRAWAL_CHANCE{10, 15};

// One side's ships in a battle.
struct Navy {
    // Sets damage against tonnage: a side that began with 30,000 tons is beaten once the sinking
    // blows add up to more than 10,000. Damage to ships still afloat does not count.
    bool IsBeaten() const { return SunkDamage > StartingTonnage / 3; }

    float StartingTonnage = 0;
    float SunkDamage = 0;  // The sum of the blows that sank its ships.
    // As the round began.
    float ASW = 0;
    bool AllSubmarines = true;  // Also when it has no ship left.
};

class NavalBattle : Action {
public:
    NavalBattle(GameLogic& logic, Location& waters, std::span<TaskForce* const> fleets)
        : Action(logic, waters, OtherTeam(waters.Team), CATEGORY_NAVALCOMBAT), fleets_(fleets) {}

    // The order matters: FormUp fills ships_, and Announce needs the AllSubmarines flags that the
    // first TakeStock sets.
    void Fight() {
        FormUp();
        TakeStock();
        Announce();
        // Once one side is gone, every search fails. Ten survivors then add ten failures a round:
        // from zero they reach 500 after 50 rounds, which is not yet over the limit, and stop
        // after the 51st.
        for (int round = 0; round < MAX_ROUNDS && failedSearches_ <= MAX_FAILED_SEARCHES && !ended_; ++round) {
            for (Ship* ship : ships_) TakeTurn(*ship);
            TakeStock();
        }
    }

private:
    static Side SideOf(const Ship& ship) { return ship.TaskForce->Team; }
    std::string Adjective(Side team) const { return game.teams.GetDescriptor(team); }

    void FormUp() {
        for (const TaskForce* fleet : fleets_) {
            report.AddInvolvedTaskForce(*fleet, {.Attack = true});
            navies_[fleet->Team].StartingTonnage += fleet->TotalTonnage();
            ships_.insert(ships_.end(), fleet->Ships.begin(), fleet->Ships.end());
        }
        // Set once per battle, so this supply has to last through all rounds. 24 torpedoes give
        // 4.8, cut to 4; a type with 4 has none ready.
        for (Ship* ship : ships_) ship->TorpsRemainingThisTurn = Truncate(ship->Type->Torpedo * READY_TORPEDO_SHARE);
    }

    void TakeStock() {
        std::erase_if(ships_, [](const Ship* ship) { return ship->IsSunk(); });
        // Keeps the first two fields and resets ASW and AllSubmarines, which are then rebuilt from
        // the survivors.
        for (Navy& navy : navies_) navy = {navy.StartingTonnage, navy.SunkDamage};
        for (const Ship* ship : ships_) {
            Navy& navy = navies_[SideOf(*ship)];
            navy.ASW += ship->Type->ASW;
            navy.AllSubmarines &= ship->Type->Submarine;
        }
    }

    void Announce() const {
        std::vector<std::string> names;
        names.reserve(ships_.size());
        for (const Ship* ship : ships_) names.push_back(ship->FullName());
        Log("\nNaval combat in {}", DateIntToText(game.DateStatic));
        Log("Ships present: {}", Join(names, ", "));
        report.Interesting = true;

        if (navies_[AXIS].AllSubmarines != navies_[ALLIED].AllSubmarines) {
            const Side hunter = navies_[AXIS].AllSubmarines ? AXIS : ALLIED;
            Summarise("{} submarines engage {} fleet", Adjective(hunter), Adjective(OtherTeam(hunter)));
        } else if (!navies_[AXIS].AllSubmarines) {
            Summarise("{} fleet engages {} fleet", Own(), Enemy());
        }
    }

    void TakeTurn(Ship& attacker) {
        if (attacker.IsSunk()) return;
        Ship* target = FindTarget(attacker);
        if (target == nullptr) {
            ++failedSearches_;
            return;
        }
        // Charged to the target's side. A target that stays afloat adds 0.
        navies_[SideOf(*target)].SunkDamage += AttackShip(*this, attacker, *target);
        if (!ended_) ConsiderWithdrawal();
    }

    // Draws with replacement from the ships of both sides, so it can return null although a valid
    // target exists. The list is not empty here, since it holds the attacker.
    Ship* FindTarget(const Ship& attacker) const {
        const WarshipType& type = *attacker.Type;
        for (int draw = 0; draw < TARGET_DRAWS; ++draw) {
            Ship* ship = random.Pick(ships_);
            if (SideOf(*ship) == SideOf(attacker) || ship->IsSunk()) continue;
            const bool unseen = ship->Type->Submarine && !type.Submarine && type.ASW <= 0;
            // Draws 0 to 4 pass over targets of 8,000 tons or less; from draw 5 on, tonnage no
            // longer matters.
            const bool unworthy = type.Submarine && draw < CHOOSY_DRAWS && ship->Type->Tonnage <= WORTHY_TONNAGE;
            if (!unseen && !unworthy) return ship;
        }
        return nullptr;
    }

    // The round is fought to its end, whoever withdraws.
    void ConsiderWithdrawal() {
        for (const Side team : SIDES) ConsiderDiving(team);
        for (const Side team : SIDES) ConsiderFleeingSubmarines(team);
        // When both sides are beaten they leave together, without a draw.
        if (navies_[AXIS].IsBeaten() && navies_[ALLIED].IsBeaten()) {
            Log("Both fleets withdraw from battle");
            for (const Side team : SIDES) Withdraw(team);
        } else {
            for (const Side team : SIDES) ConsiderRetreat(team);
        }
    }

    void ConsiderDiving(Side team) {
        // Takes a side of submarines only that has already lost a ship, and then a draw of zero.
        if (navies_[team].SunkDamage <= 0 || !navies_[team].AllSubmarines || random.Int(0, 8) != 0) return;
        Log("{} submarines dive to escape combat", Adjective(team));
        Withdraw(team);
    }

    void ConsiderFleeingSubmarines(Side team) {
        // Both values date from the start of the round, so a ship sunk since then still counts.
        const bool helpless = navies_[team].ASW == 0 && navies_[OtherTeam(team)].AllSubmarines;
        if (!helpless || !random.Chance(HELPLESS_WITHDRAWAL_CHANCE[team])) return;
        Log("{} fleet withdraws due to lack of anti-submarine weapons", Adjective(team));
        Withdraw(team);
    }

    void ConsiderRetreat(Side team) {
        // A beaten side of submarines leaves at once. One with surface ships needs a draw of zero,
        // and tries again after the next attack if the battle goes on.
        if (!navies_[team].IsBeaten() || (!navies_[team].AllSubmarines && random.Int(0, 3) != 0)) return;
        Log("{} fleet retreats from battle", Adjective(team));
        Withdraw(team);
    }

    // Ends the battle for both sides but marks only the fleets of one. Without its order, a fleet
    // stays where it is in MoveTaskForces until it is given a new one.
    void Withdraw(Side team) {
        ended_ = true;
        for (TaskForce* fleet : fleets_) {
            if (fleet->Team != team) continue;
            fleet->Order = nullptr;
            game.TaskForceFleeing[fleet->Index] = true;
        }
    }

    std::span<TaskForce* const> fleets_;
    std::vector<Ship*> ships_;  // Unlike the task forces' lists, it keeps a sunk ship until the round is over.
    PerSide<Navy> navies_;
    int failedSearches_ = 0;
    bool ended_ = false;
};

// A task force without ships does not count as present.
bool BothSidesHaveShips(std::span<TaskForce* const> fleets) {
    PerSide<bool> present;
    for (const TaskForce* fleet : fleets) present[fleet->Team] |= !fleet->Ships.empty();
    return present[AXIS] && present[ALLIED];
}

}  // namespace

void FightNavalBattles(NavalPhase& phase) {
    for (Location& waters : phase.game.lman) {
        const std::vector<TaskForce*>& fleets = phase.TaskForcesAt[waters];
        if (BothSidesHaveShips(fleets)) NavalBattle(phase.game, waters, fleets).Fight();
    }
}

}  // namespace varnholt::combat
