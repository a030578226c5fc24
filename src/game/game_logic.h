#pragma once

#include <bitset>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "game/aar.h"
#include "game/computer_player.h"
#include "game/news.h"
#include "game/start_settings.h"
#include "world/world.h"

namespace varnholt {

constexpr int MAX_ORDERS = 5000;
// The share of an aircraft type's range that it can use as a mission's radius.
constexpr float RANGE_FACTOR = 0.3f;
constexpr int INTEL_LINE_COUNT = 10;
constexpr int NUCLEAR_STRIKES_PER_MONTH = 500;
// What a division holds while it has a supply line.
constexpr float MAX_SUPPLY = 2000;

// The `victor` of a game that its player goes on with after it was won.
constexpr Side PLAYING_ON{-2};

// How a division came this turn to the place where it stands, when no order of its own brought it there.
struct Arrival {
    const Location* Place = nullptr;
    std::string Line;     // As the report of the place puts it.
    bool Logged = false;  // The log of the place has the line already.
};

// One running game. It is a record: the phases of a turn are functions that take it.
struct GameLogic : World {
    GameLogic(const TypeTables& typeTables, Random& generator, StartSettings settings = {})
        : World(typeTables, generator), start(std::move(settings)) {
        fai.RecordNotes = true;
    }

    bool HasVictor() const { return victor == AXIS || victor == ALLIED; }
    // Whether the human player (0 or 1) gives that nation's orders.
    bool IsPlayerControlled(Nation nation, int player) const {
        return varnholt::IsPlayerControlled(nation, start.PlayerTeam.at(player), start.PlayerNation.at(player));
    }
    void PostNews(std::string message) { NewsQueue.emplace_back(DateStatic, std::move(message)); }

    StartSettings start;
    std::string MissionName;       // Of the custom mission that is being played.
    int TimeIncrement = 2;         // The days of production and ground combat in a turn.
    int DisplayTimeIncrement = 2;  // The days by which a turn advances the calendar.
    Side victor = NO_SIDE;

    // Orders are given and taken back only through orders.h.
    SlotTable<Order, MAX_ORDERS> order;
    std::deque<Order> orderStore;  // Every order since the table was last cleared, the deleted ones too.
    int OrderCount = 0;            // The highest slot that was ever filled.

    AI ai;   // Plans for the side that the player does not command.
    AI fai;  // Plans for the player's allies, when the player commands only part of a side.
    bool AIEnabled = true;
    bool FriendlyAI = false;
    bool FullIntel = false;  // Every turn opens with nothing hidden.
    bool AIGo = false;       // Asks the enemy computer player to plan once more, as soon as the screen is next drawn.

    bool DynamicIndustry = false;
    PerSide<int> IndustryScore{0, 240};
    PerSide<int> SavedIndustryPoints;
    PerSide<int> IndustryDamage;  // Suffered this turn.
    PerSide<int> IndustryDamageTotal;

    // Written only through casualties.h, and by loading.
    PerSide<int> TotalCasualties;
    PerSide<int> GroundCasualties;
    PerSide<int> TankCasualties;
    PerSide<int> AircrewCasualties;
    PerSide<int> AircraftCasualties;
    PerSide<int> SailorCasualties;
    PerSide<int> ShipCasualties;
    PerSide<int> PoWCasualties;

    // What the last resolved turn left.
    PerLocation<AAR> LocationAAR;
    PerLocation<AAR> LocationReinforcementAAR;
    std::vector<std::string> IntelLines = std::vector<std::string>(INTEL_LINE_COUNT);
    std::string UpgradeString;
    // Of the divisions that no order of their own brought.
    std::map<const Division*, Arrival> Arrivals;
    PerLocation<PerSide<int>> ForcesPresent;  // Men, as ground combat counted them.
    std::bitset<MAX_TFS> TaskForceFleeing;    // By slot: it withdrew from a naval battle.
    PerSide<int> NuclearWeaponsUsed;          // Strikes on `CriticalCities`, by the side that held them.
    std::vector<std::string> CriticalCities;  // Places whose destruction may make their holder surrender.

    std::deque<NewsEvent> NewsQueue;  // Oldest first; the screen takes them out.
};

// Replaces both sets of reports with fresh ones for the turn that is about to be resolved.
void OpenReports(GameLogic& game);

}  // namespace varnholt
