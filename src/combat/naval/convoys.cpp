/*
 * Lets fleets with a convoy order sink enemy merchant shipping. The victim's traffic at the place
 * and the raiders' torpedoes give a loss of industry, and that loss gives a tonnage to be sunk.
 * Random ships are then drawn until the tonnage is reached, and credited to random raiders for the
 * report. The industry pays the computed loss, not one worked out from the ships drawn.
 */
#include "base/text.h"
#include "combat/naval/naval_phase.h"

namespace varnholt::combat {
namespace {

// Bounds both the loop and the sums: 1,000 ships of at most 13,000 tons are 13 million tons, which
// fits an int.
constexpr int MAX_SINKINGS = 1000;

struct Bag {
    void Add(int tons) {
        ++Ships;
        Tons += tons;
    }

    int Ships = 0;
    int Tons = 0;
};

struct Sinkings {
    std::vector<Bag> ByRaider;  // In the order of the task force's ships.
    Bag Total;
};

// Ships of about 3,000 to 13,000 tons are added until the target is met, so the last one usually
// overshoots: for 5,600 tons, draws of 4,100 and 9,000 sink 13,100. A target of zero sinks
// nothing.
Sinkings SinkMerchantmen(Random& random, const TaskForce& raiders, int tonnage) {
    Sinkings sinkings{std::vector<Bag>(raiders.Ships.size())};
    while (sinkings.Total.Tons < tonnage && sinkings.Total.Ships < MAX_SINKINGS) {
        const int tons = random.Int(30, 130) * 100;
        random.Pick(sinkings.ByRaider).Add(tons);
        sinkings.Total.Add(tons);
    }
    return sinkings;
}

void ReportSinkings(const Action& raid, const TaskForce& raiders, const Sinkings& sinkings, int industryLoss) {
    raid.Summarise("{} submarines {} {} merchant convoys", raid.Own(), GetString(TEXT_ATTACK), raid.Enemy());
    raid.Log("{} searches for {} merchant convoys near {}", raiders.Name, raid.Enemy(), raid.place.Name);
    // The bags run parallel to the ships, so the task force must not change between the sinking
    // and the report.
    for (int i = 0; i < raiders.TotalShipCount(); ++i) {
        const Bag& bag = sinkings.ByRaider[i];
        raid.Log("    {} sinks {} {} ({} tons)", raiders.Ships[i]->Name, Grouped(bag.Ships),
                 bag.Ships == 1 ? "ship" : "ships", Grouped(bag.Tons));
    }
    raid.Log("Total: {} merchant ships ({} tons). {} industry score this turn is reduced by {}",
             Grouped(sinkings.Total.Ships), Grouped(sinkings.Total.Tons), raid.Enemy(), industryLoss);
}

void RaidConvoy(GameLogic& game, const TaskForce& raiders) {
    const Action raid(game, raiders, CATEGORY_BOMBARD);
    // On land of the raiders' own side there is no enemy shipping to find; the open sea is always
    // searched.
    if (raid.OnOwnGround() && !raid.place.Ocean) {
        return raid.Log("{} fails to locate any {} merchant ships near {}", raiders.Name, raid.Enemy(),
                        raid.place.Name);
    }
    const Side victim = OtherTeam(raiders.Team);
    // Traffic of 100 and 100 torpedo points make a loss of about 40. Over 7 days that becomes
    // about 40 * 400 * 7 * 0.05 = 5,600 tons.
    const float industryLoss = raid.place.MerchantTraffic[victim] * raiders.TotalTorpedo() * 0.004f;
    const int tonnage = FloorToInt(industryLoss * 400 * game.DisplayTimeIncrement * 0.05f);
    const Sinkings sinkings = SinkMerchantmen(game.random, raiders, tonnage);
    // Without a sinking there is neither a report nor any damage to industry.
    if (sinkings.Total.Ships == 0) return;

    raid.report.AddInvolvedTaskForce(raiders, {.Attack = true, .MerchantAttack = true});
    raid.report.AddMerchantLoss(victim, sinkings.Total.Ships, sinkings.Total.Tons);
    raid.DamageIndustry(victim, FloorToInt(industryLoss));
    ReportSinkings(raid, raiders, sinkings, FloorToInt(industryLoss));
}

}  // namespace

void RaidConvoys(NavalPhase& phase) {
    for (const TaskForce& fleet : phase.game.uman.tf) {
        if (phase.OnStation(fleet) && fleet.HasOrder(ORDER_CONVOYATTACK)) RaidConvoy(phase.game, fleet);
    }
}

}  // namespace varnholt::combat
