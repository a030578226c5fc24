/*
 * Fights the battle at one place day by day, until a side can no longer fight or the turn's days
 * run out. The losses of both sides are worked out together from the same state each morning, and
 * then every division still there takes its own: it may gain experience, be wiped out, flee or
 * surrender. Totals and counts of the routed gather in the battle object, and feed the closing
 * report, the damage to the place and the returned result.
 */
#include "combat/ground/battle.h"

#include "base/text.h"
#include "combat/ground/combat_day.h"
#include "game/territory.h"

namespace varnholt::combat {
namespace {

constexpr int DAILY_EXPERIENCE_CHANCE = 30;
// Below this morale a division may break, and the lower the likelier.
constexpr int SHAKEN_MORALE = 25;
// Men lost on both sides for one point of damage: 1,200 and 3,600 make 4,800, which is 2 points.
constexpr float CASUALTIES_PER_DAMAGE = 2400;

class GroundBattle : Action {
public:
    // The attacker is whichever side does not hold the place.
    GroundBattle(GameLogic& logic, Location& field, std::span<Division* const> divisions)
        : Action(logic, field, OtherTeam(field.Team), CATEGORY_GROUNDCOMBAT), divisions_(divisions) {}

    PerSide<int> Fight() {
        DescribeBattlefield(*this, divisions_);
        FightDays();
        for (const Side team : SIDES) ReportLosses(team);
        DamageBattlefield();
        return routed_;
    }

private:
    void FightDays() {
        std::vector<GroundLosses> losses;
        for (day_ = 0; day_ < game.TimeIncrement; ++day_) {
            // Cleared daily, because the simulation leaves the entries of divisions that are out
            // of the battle unwritten.
            losses.assign(divisions_.size(), {});
            const bool over = Simulate1DayGroundCombat(divisions_, place, game.DateStatic, losses);
            for (int i = 0; i < Count(divisions_); ++i) {
                if (FightsAt(*divisions_[i], place)) Suffer(*divisions_[i], losses[i]);
            }
            if (over) return Log("The battle concludes.");
        }
    }

    // `losses` is a copy, since Surrender rewrites it for the booking once the totals have taken
    // the day's casualties.
    void Suffer(Division& division, GroundLosses losses) {
        const bool defends = division.Team == place.Team;
        totals_[division.Team] += losses;
        if (random.Chance(DAILY_EXPERIENCE_CHANCE)) division.AddExperience(1);
        ShowHit(division, defends ? ROLE_DEFENDING : ROLE_ATTACKING, losses);

        if (losses.Men >= division.Strength) {
            Log("{} is {} after {} days", division.Name, defends ? "overrun" : "wiped out", day_);
        } else {
            division.MoraleLossFromCasualties(losses.Men, MORALE_LOSS_COMBAT);
            if (Breaks(division) && !Flee(division)) Surrender(division, losses);
        }
        // Booked last, as the tests above compare the losses with the strength from before the
        // day. A division that flees still bears that day's casualties.
        Book(division, losses);
    }

    // Nobody breaks on the first day. At morale 10 a division breaks when the draw comes out above
    // 10, and as draws go down to -5, even one at morale 0 may hold.
    bool Breaks(const Division& division) const {
        return day_ > 0 && division.Morale < SHAKEN_MORALE && division.Morale < random.Int(-5, SHAKEN_MORALE);
    }

    // False when it has nowhere to go.
    bool Flee(Division& division) {
        // Raiders go back to where they set out from, without a search for a refuge.
        if (division.HasOrder(ORDER_SEA_RAID) || division.HasOrder(ORDER_HELI_RAID)) {
            Location& origin = *division.Order->Origin;
            Withdraw(division, origin, fmt::format("{} aborts raid and returns to {}", division.Name, origin.Name));
        } else if (Location* refuge = FindRetreat(game, division)) {
            Withdraw(division, *refuge, fmt::format("{} retreats to {}", division.Name, refuge->Name));
        } else {
            return false;
        }
        ++routed_[division.Team];
        return true;
    }

    // The line goes into this battle's log, and will tell how the division came should it take its refuge.
    void Withdraw(Division& division, Location& refuge, std::string line) const {
        Log("{}", line);
        if (division.HasOrder(ORDER_RECRUIT)) {
            Log("{} is unable to recruit more troops while fleeing", division.Name);
            division.Order = nullptr;
        }
        // From here on FightsAt is false for the division, so the remaining days pass it over.
        division.Location = &refuge;
        NoteArrival(game, division, std::move(line), false);
    }

    // Adds the survivors to the day's losses as prisoners.
    void Surrender(const Division& division, GroundLosses& losses) {
        // Of 3,000 men with 200 lost that day, 2,800 become prisoners and 3,000 are booked as
        // lost. The prisoners must be counted before Men is overwritten. The totals already hold
        // the 200, so just the 2,800 are added.
        losses.Prisoners = division.Strength - losses.Men;
        losses.Men = division.Strength;
        totals_[division.Team] += {.Prisoners = losses.Prisoners};
        Log("{} surrenders after {} days; {} men taken prisoner", division.Name, day_, Grouped(losses.Prisoners));
    }

    void ReportLosses(Side team) const {
        const GroundLosses& total = totals_[team];
        // AnyLost ignores prisoners, so a side that lost nothing else reads "None", followed by
        // its prisoners.
        std::string text = AnyLost(total) ? LossText(total) : "None";
        if (total.Prisoners > 0) text += fmt::format(". {} men taken prisoner.", Grouped(total.Prisoners));
        Log("{} losses in combat: {}", game.teams.GetDescriptor(team), text);
    }

    void DamageBattlefield() const {
        const float damage = SaturatingAdd(totals_[AXIS].Men, totals_[ALLIED].Men) / CASUALTIES_PER_DAMAGE;
        place.AddDamage(damage);
        Log("Combat damage to {}: {}%", place.Name, Grouped(damage));
    }

    std::span<Division* const> divisions_;
    int day_ = 0;
    PerSide<GroundLosses> totals_;  // Here the prisoners are not among the men.
    PerSide<int> routed_;
};

}  // namespace

PerSide<int> FightGroundBattle(GameLogic& game, Location& place, std::span<Division* const> divisions) {
    return GroundBattle(game, place, divisions).Fight();
}

}  // namespace varnholt::combat
