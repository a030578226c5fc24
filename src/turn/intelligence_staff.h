#pragma once

#include "game/game_logic.h"

namespace varnholt {

// "Spies report that ".
std::string GetRandomIntelSource(Random& random);

// Looks into the computer's side as it stands at this moment. Each inquiry gives one line for the report, or the
// empty text when it has found nothing.
class IntelligenceStaff {
public:
    explicit IntelligenceStaff(const GameLogic& game);

    // One of the inquiries below, or a false lead.
    std::string FollowAnyLead();

    std::string SpotSquadron();
    std::string SpotShip();
    std::string InterceptOrder();
    std::string AskResistance();
    std::string WatchFactories();
    std::string UncoverInvasion();
    std::string GaugeMorale();
    std::string SurveyDefences();
    std::string CountGarrison();
    std::string CountFleet();

private:
    // The enemy's forces at one place.
    struct Forces {
        float Mean(double manWeighted) const { return static_cast<float>(manWeighted / Men); }

        int Men = 0;
        int Armour = 0;
        int Guns = 0;
        // Summed over the men.
        double Morale = 0;
        double Entrenchment = 0;
        double Experience = 0;
        int Fighters = 0;
        int Bombers = 0;
        int Ships = 0;
        PerHullClass<int> ShipsByHull;
    };

    void Tally(const Division& division);
    void Tally(const Squadron& squadron);
    void Tally(const TaskForce& taskForce);

    // Null when a few draws find no enemy place that passes the test.
    template <typename Test>
    const Location* DrawEnemyPlace(Test suits);
    const Location* DrawInvasionTarget();
    template <typename Type>
    const Type* DrawComingType(std::span<const Type> table);
    std::string DescribeOrder(const Order& order);
    std::string EstimateInvaders(const Location& target);
    std::string ListHulls(const Forces& forces);
    std::string Undefended(const Location& place) { return Sourced(place.Name + " is undefended."); }
    std::string Sourced(const std::string& claim) { return GetRandomIntelSource(random_) + claim; }
    bool Heads() { return random_.Int(0, 2) == 1; }

    const GameLogic& game_;
    Random& random_;
    Side enemy_;
    PerLocation<Forces> forces_;
};

}  // namespace varnholt
