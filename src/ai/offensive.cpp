#include <optional>

#include "ai/phases.h"
#include "base/numbers.h"
#include "game/orders.h"

namespace varnholt {
namespace {

constexpr int INDUSTRY_PER_ATTACK = 30;
constexpr int FEWEST_ATTACKS = 2;
// A battle that is going this well needs no more troops.
constexpr double OVERWHELMING_ODDS = 4;
constexpr float LOWEST_MORALE_TO_ATTACK = 20;

// The power that an attack needs for each point of a place's size, which the staff misjudges by up to ten.
constexpr float POWER_PER_SIZE = 2400;
constexpr int SIZE_ERROR = 10;
constexpr float OVERLAND_SHARE = 0.12f;
constexpr float UNDEFENDED_DIVISOR = 10;
// At the usual aggression it wants three to two.
constexpr float WANTED_ODDS_PERCENT = 150;

// Above this intelligence level it counts the defenders. Below, it halves them and adds a guess; blind, it only
// guesses.
constexpr float GOOD_INTEL = 40;
constexpr float GUESSED_HIDDEN_DEFENDERS = 6000;
constexpr float GUESSED_DEFENDERS = 14000;

// The enemy naval power that deters a landing is drawn between these.
constexpr int WEAKEST_DETERRENT = 200;
constexpr int STRONGEST_DETERRENT = 2000;

// A strong division is preferred, less this much for each kilometre.
constexpr float MERIT_LOST_PER_KM = 3;

struct Attack {
    Location& Target;
    Location* Staging;  // Next to an inland target, for those who cannot get there in one turn.
    float PowerNeeded;
    bool BySea;
};

// A division that could take part.
struct Candidate {
    Division* Unit;
    float Merit;
    Movement Route;
    bool Stages;
};

int AttackLimit(Plan& plan) {
    int limit = std::max(plan.game.IndustryScore[plan.ai.team] / INDUSTRY_PER_ATTACK, FEWEST_ATTACKS);
    if (plan.MistakeMade()) limit /= 2;
    return plan.MistakeMade() ? 1 : limit;
}

bool WorthAttacking(const Plan& plan, const Location& target) {
    return plan.Level(target.Nationality) >= DIPLOMACY_LAND_WAR && target.Size + target.StrategicValue > 0 &&
           plan.OwnStrength(target) <= OVERWHELMING_ODDS * plan.EnemyStrength(target);
}

Location* FirstOwnNeighbour(const Plan& plan, const Location& place) {
    const auto found = std::ranges::find(place.LandRoute, plan.ai.team, &Location::Team);
    return found == place.LandRoute.end() ? nullptr : *found;
}

// Landings were rare, and the UN made none before the one at Inch'on.
bool DaresLanding(Plan& plan, const Location& target) {
    if (!plan.ai.Historical) return true;
    if (plan.ai.team == AXIS) return plan.Coin();
    return plan.game.DateStatic >= INCHON_LANDING_DATE && (target.Name == INCHON || plan.Coin());
}

float EstimateDefenders(const Plan& plan, const Location& target) {
    const float intel = target.IntelLevel[plan.ai.team];
    const int defenders = plan.EnemyStrength(target);
    if (intel > GOOD_INTEL) return static_cast<float>(defenders);
    const int seen = defenders / 2;
    return intel > 0 ? static_cast<float>(seen) + GUESSED_HIDDEN_DEFENDERS : GUESSED_DEFENDERS;
}

float RequiredPower(Plan& plan, const Location& target, bool overland) {
    const int size = target.EffectiveBaseSize() + plan.game.random.Int(-SIZE_ERROR, SIZE_ERROR);
    const float ground = static_cast<float>(size) * POWER_PER_SIZE * (overland ? OVERLAND_SHARE : 1);
    if (plan.EnemyStrength(target) <= 0) return ground / UNDEFENDED_DIVISOR;
    const float power = (ground + EstimateDefenders(plan, target)) * WANTED_ODDS_PERCENT / AggressionOf(plan.ai);
    return plan.MistakeMade() ? power / 2 : power;
}

bool MayComeBySea(Plan& plan, const Location& target) {
    const bool neverInvaded = IsOneOf(target.Nationality, SOUTH_KOREA, SOUTH_VIETNAM, THAILAND);
    if (plan.ai.Historical && neverInvaded && !target.IsOccupied()) return false;
    const auto deterrent = static_cast<float>(plan.game.random.Int(WEAKEST_DETERRENT, STRONGEST_DETERRENT));
    const bool fleetSeen = target.IntelLevel[plan.ai.team] > 0 && plan.EnemyNavalPower[target] > deterrent;
    return !fleetSeen || plan.MistakeMade();
}

// What an attack would take; nothing if it is not to be tried.
std::optional<Attack> Appraise(Plan& plan, Location& target) {
    if (!WorthAttacking(plan, target)) return std::nullopt;
    Location* foothold = FirstOwnNeighbour(plan, target);
    if (foothold == nullptr && (target.LandLocked || !DaresLanding(plan, target))) return std::nullopt;

    const float required = std::max(RequiredPower(plan, target, foothold != nullptr), 0.0f);
    const float needed = required - static_cast<float>(plan.OwnStrength(target));
    if (needed < 0 || plan.OffensiveReserve < needed) return std::nullopt;
    return Attack{target, target.LandLocked ? foothold : nullptr, needed, MayComeBySea(plan, target)};
}

std::optional<Candidate> Enlist(const Plan& plan, Division& division, const Attack& attack) {
    const Location& camp = *division.Location;
    const bool mayAttack = plan.Connected(camp, attack.Target);
    const bool mayStage = attack.Staging != nullptr && attack.Staging != &camp && plan.Connected(camp, *attack.Staging);
    if ((!mayAttack && !mayStage) || !plan.MaySend(division, attack.Target)) return std::nullopt;

    const float merit = plan.PowerOf(division) - MERIT_LOST_PER_KM * plan.Distance(division, attack.Target);
    const Movement direct = AIDivisionCanMove(plan.game, division, attack.Target, attack.BySea);
    if (IsPossible(direct)) return Candidate{&division, merit, direct, false};
    if (!mayStage || !plan.MaySend(division, *attack.Staging)) return std::nullopt;
    const Movement staged = AIDivisionCanMove(plan.game, division, *attack.Staging, true);
    return IsPossible(staged) ? std::optional(Candidate{&division, merit, staged, true}) : std::nullopt;
}

// Takes the next division off the list, so that one whose order is refused is not counted twice. One that could only
// stage yields to whoever comes after it, and guerrilla recruiters are available only half of the time.
std::optional<Candidate> TakeBest(Plan& plan, std::vector<Candidate>& candidates) {
    std::erase_if(candidates, [&](const Candidate& candidate) { return !plan.CanSpare(*candidate.Unit); });
    auto best = candidates.end();
    for (auto next = candidates.begin(); next != candidates.end(); ++next) {
        const bool better = best == candidates.end() || best->Stages || next->Merit > best->Merit;
        if (better && !(next->Unit->Type->GuerillaRecruiter && plan.Coin())) best = next;
    }
    if (best == candidates.end()) return std::nullopt;
    const Candidate chosen = *best;
    candidates.erase(best);
    return chosen;
}

class Offensive {
public:
    explicit Offensive(Plan& plan) : plan_(plan), attacksLeft_(AttackLimit(plan)), boundFor_(plan.game.lman) {
        for (Division* division : plan.Divisions) {
            if (division->Order != nullptr) boundFor_[*division->Order->Location].push_back(division);
            if (division->Morale > LOWEST_MORALE_TO_ATTACK && !division->Type->DefendOnly && !division->AIStatic) {
                assaultTroops_.push_back(division);
            }
        }
    }

    // An attack that was reckoned to need nobody leaves the place undecided, and it is appraised afresh.
    void Consider(Location& target) {
        while (plan_.AttackCommitment[target] == 0) {
            const std::optional<Attack> attack = attacksLeft_ > 0 ? Appraise(plan_, target) : std::nullopt;
            if (attack && Gather(*attack)) {
                ++plan_.AttackCount[target];
                --attacksLeft_;
            } else {
                plan_.AttackCommitment[target] = ATTACK_DROPPED;
            }
        }
    }

    std::string Summary() const {
        std::string text;
        if (!invasions_.empty()) text = "Invasions of " + LocationListString(invasions_) + " are planned. ";
        if (stagingAreas_.empty()) return text;
        return text + "Troops are moving to " + LocationListString(stagingAreas_) +
               " in preparation for subsequent operations.";
    }

private:
    std::vector<Candidate> Candidates(const Attack& attack) const {
        std::vector<Candidate> candidates;
        for (Division* division : assaultTroops_) {
            if (division->Order != nullptr || !plan_.CanSpare(*division)) continue;
            if (const auto candidate = Enlist(plan_, *division, attack)) candidates.push_back(*candidate);
        }
        return candidates;
    }

    bool Gather(const Attack& attack) {
        std::vector<Candidate> candidates = Candidates(attack);
        while (plan_.AttackCommitment[attack.Target] < attack.PowerNeeded) {
            const std::optional<Candidate> next = TakeBest(plan_, candidates);
            if (!next) {
                CallOff(attack.Target);
                return false;
            }
            Commit(*next, attack);
        }
        return true;
    }

    // The staff counts on the division even if its order is refused.
    void Commit(const Candidate& candidate, const Attack& attack) {
        Division& division = *candidate.Unit;
        Location& destination = candidate.Stages ? *attack.Staging : attack.Target;
        if (plan_.OrderMove(division, destination, candidate.Route).empty())
            boundFor_[destination].push_back(&division);
        plan_.Withdraw(division);
        if (!candidate.Stages) plan_.AttackCommitment[destination] += plan_.PowerOf(division);

        std::vector<Location*>& mentioned = candidate.Stages ? stagingAreas_ : invasions_;
        if (!Contains(mentioned, &destination)) mentioned.push_back(&destination);
    }

    // Paratroops stand down with the rest. Those on their way to the staging area go on.
    void CallOff(Location& target) {
        for (Division* division : boundFor_[target]) {
            plan_.ExcessStrength[*division->Location] += plan_.PowerOf(*division);
            DeleteOrder(plan_.game, division->Order);
        }
        std::erase(invasions_, &target);
    }

    Plan& plan_;
    int attacksLeft_;
    std::vector<Division*> assaultTroops_;
    PerLocation<std::vector<Division*>> boundFor_;
    std::vector<Location*> invasions_;
    std::vector<Location*> stagingAreas_;
};

}  // namespace

void PlanOffensives(Plan& plan) {
    Offensive offensive(plan);
    for (Location* target : plan.EnemyLand) {
        if (plan.LocationValue[*target] > 0) offensive.Consider(*target);
    }
    plan.MakeNote(offensive.Summary());
}

}  // namespace varnholt
