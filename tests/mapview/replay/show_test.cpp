/*
 * Stages one battle for each kind of scene and checks that its telling pictures appear, in order,
 * with the screen held either way. A Show pairs a staging function with the pictures to look for,
 * and SHOWS lists them as parameters of one test. That test stages the battle once, plays it at
 * both screen sizes, searches for the pictures in turn and saves a screenshot at the last. A new
 * scene needs a staging function and a row in the table.
 */
#include "mapview/replay/replay_test.h"

namespace varnholt {
namespace {

struct Show {
    const char* Name;
    const char* Place;
    void (*Stage)(StagedBattle&);
    QStringList Sights;  // Parts of the names of pictures, which must appear in this order.
};

// GoogleTest finds this by the type's namespace and prints the name where a failure would
// otherwise show the raw bytes of the struct.
void PrintTo(const Show& show, std::ostream* out) {
    *out << show.Name;
}

void Dogfight(StagedBattle& battle) {
    battle.SetBackdrop("Mountains");
    // Gives both sides aircraft that come through and aircraft that are lost: two and two for the
    // Axis, one and one for the Allies.
    for (const SquadronFate fate : {FATE_SUCCESS, FATE_LOSS}) {
        battle.Aircraft(AXIS, "MiG-15bis", ROLE_CAP, fate, 2);
        battle.Aircraft(ALLIED, "F-86F Sabre", ROLE_CAP, fate);
    }
}

void MissileDuel(StagedBattle& battle) {
    battle.Aircraft(AXIS, "MiG-21PF", ROLE_CAP, FATE_LOSS, 2);
    battle.Aircraft(ALLIED, "F-4C Phantom II", ROLE_CAP, FATE_SUCCESS, 2);
}

void AxisNavalStrike(StagedBattle& battle) {
    battle.Aircraft(AXIS, "Tu-16K", ROLE_NAVALSTRIKE);
    battle.Aircraft(AXIS, "Il-28", ROLE_NAVALSTRIKE, FATE_LOSS);
    battle.Aircraft(AXIS, "Il-10", ROLE_KAMIKAZE);
    battle.Aircraft(ALLIED, "F-4B Phantom II", ROLE_INTERCEPT_NAVALSTRIKE);
    battle.Fleet(ALLIED, "Forrestal-Class", 1);
    // One of the four is sunk, which is what the "sink-" picture in the table waits for.
    battle.Fleet(ALLIED, "Leahy-Class", 4, {}, 1);
}

void AlliedNavalStrike(StagedBattle& battle) {
    battle.Aircraft(ALLIED, "A-1H Skyraider", ROLE_NAVALSTRIKE, FATE_SUCCESS, 3);
    battle.Fleet(AXIS, "Sverdlov-Class", 1, {}, 1);
    battle.Fleet(AXIS, "Kotlin-Class", 3);
}

void SeaBattle(StagedBattle& battle) {
    battle.Fleet(AXIS, "Kynda-Class", 2, {.Attack = true}, 1);
    battle.Fleet(AXIS, "Whiskey-Class", 1, {.Attack = true});
    battle.Fleet(ALLIED, "Iowa-Class", 1, {.Attack = true});
    battle.Fleet(ALLIED, "Gearing-Class", 3, {.Attack = true}, 1);
}

void GroundBattle(StagedBattle& battle) {
    battle.SetBackdrop("InlandRicePaddies");
    battle.Troops(AXIS, ROLE_ATTACKING, 22000, 60, 90, 20);
    battle.Troops(ALLIED, ROLE_DEFENDING, 12000, 30, 70, 10);
}

void WinterBattle(StagedBattle& battle) {
    GroundBattle(battle);
    // Has to follow GroundBattle, which sets a backdrop of its own. Damage of 60 and a temperature
    // of -10 are past both limits, so the ground is both snowy and damaged.
    battle.SetBackdrop("InlandCity");
    battle.Place.Damage = 60;
    battle.Report.Temperature = -10;
    battle.Report.Weather = 20;
}

void Landing(StagedBattle& battle) {
    // The Axis holds the ground here and the Allies land, so the report has to name the defender
    // to match the roles below.
    battle.Report.DefendingTeam = AXIS;
    battle.Troops(AXIS, ROLE_DEFENDING, 9000, 0, 50, 30);
    battle.Troops(ALLIED, ROLE_LANDING, 18000, 40, 50, 5);
    battle.Fleet(ALLIED, "Iowa-Class", 1, {.Bombard = true});
    battle.Fleet(ALLIED, "Baltimore-Class", 2, {.Bombard = true});
}

void ConvoyAttack(StagedBattle& battle) {
    battle.Fleet(AXIS, "Whiskey-Class", 2, {.MerchantAttack = true});
    // No warship is sunk in this battle, so the sinking that the table asks for has to come from
    // these merchant losses.
    battle.Report.AddMerchantLoss(ALLIED, 2, 9000);
}

void AirStrike(StagedBattle& battle) {
    battle.SetBackdrop("InlandJungle");
    battle.Troops(AXIS, ROLE_DEFENDING, 15000, 30, 70, 15);
    battle.Aircraft(ALLIED, "B-52D Stratofortress", ROLE_STRIKE);
    battle.Aircraft(ALLIED, "A-1H Skyraider", ROLE_STRIKE);
    battle.Aircraft(ALLIED, "F-105D Thunderchief", ROLE_STRIKE, FATE_LOSS);
    // The type is swapped for a missile unit after the division is made, for the sake of
    // "land_sam". The pointer leads into the battle's own tables and holds as long as the battle
    // does.
    battle.Troops(AXIS, ROLE_DEFENDING, 1850, 24).Type = &battle.Game.tables.Divisions[VIETNAMESE_MISSILES];
}

void Strafing(StagedBattle& battle) {
    battle.Report.Weather = 30;
    battle.Troops(AXIS, ROLE_DEFENDING, 9000, 20, 30, 5);
    battle.Aircraft(ALLIED, "A-10A Thunderbolt II", ROLE_STRIKE);
}

void AirborneAssault(StagedBattle& battle) {
    battle.Troops(AXIS, ROLE_DEFENDING, 4000);
    battle.Aircraft(ALLIED, "C-47", ROLE_PARADROP, FATE_SUCCESS, 2);
    battle.Aircraft(ALLIED, "UH-1B Iroquois", ROLE_AIRASSAULT, FATE_SUCCESS, 2);
}

void NuclearBomb(StagedBattle& battle) {
    battle.SetBackdrop("CoastalCity");
    battle.Troops(AXIS, ROLE_DEFENDING, 15000, 20, 30, 70);
    battle.Aircraft(ALLIED, "B-29A Superfortress", ROLE_NUCLEARSTRIKE);
}

void NuclearMissile(StagedBattle& battle) {
    // No aircraft is staged, so the nuclear strike has to come from the ship.
    battle.Fleet(AXIS, "Delta I-Class", 1, {.Bombard = true, .NuclearStrike = true});
}

// The names serve as test names and in the names of screenshots, so they must be unique and hold
// letters, digits or underscores alone.
const Show SHOWS[] = {
    {"Dogfight", "North", Dogfight, {"mig15", "tracer", "fire_"}},
    {"MissileDuel", "Front", MissileDuel, {"air_missile", "air_burst"}},
    {"AxisNavalStrike", "Sea", AxisNavalStrike, {"naval_sam", "flak_", "sink-"}},
    {"AlliedNavalStrike", "Front", AlliedNavalStrike, {"sink-", "splash_"}},
    {"SeaBattle", "Sea", SeaBattle, {"gun_blast", "splash_", "sink-"}},
    {"GroundBattle", "North", GroundBattle, {"tracer", "shell_burst", "_wreck"}},
    {"WinterBattle", "North", WinterBattle, {"_wreck"}},
    {"Landing", "Front", Landing, {"lcvp", "gun_blast", "explosion_"}},
    {"ConvoyAttack", "Sea", ConvoyAttack, {"liberty", "splash_", "sink-"}},
    {"AirStrike", "North", AirStrike, {"land_sam", "_bomb", "flak_", "_wreck"}},
    {"Strafing", "North", Strafing, {"tracer", "shell_burst"}},
    {"AirborneAssault", "North", AirborneAssault, {"huey", "parachute", "dust"}},
    {"NuclearBomb", "Front", NuclearBomb, {"heavy_bomb", "nuclear_cloud_12"}},
    {"NuclearMissile", "Front", NuclearMissile, {"cruise_missile", "nuclear_cloud_12"}},
    {"HugeBattle", "Front", StageHugeBattle, {"air_missile", "sink-", "_wreck", "_bomb"}},
};

class StagedShow : public ReplayTest, public testing::WithParamInterface<Show> {};

TEST_P(StagedShow, IsSeenWhicheverWayTheScreenIsHeld) {
    StagedBattle battle{GetParam().Place};
    GetParam().Stage(battle);
    for (const QSize screen : {QSize{1280, 720}, QSize{720, 1280}}) {
        Resize(screen.width(), screen.height());
        Play(battle);
        for (const QString& sight : GetParam().Sights) {
            // The search for one picture starts in the frame where the last was found, so two may
            // be on stage together. One that has come and gone before its turn is missed, and the
            // test stops there.
            ASSERT_TRUE(Sees([&] { return Showing(sight); })) << sight.toStdString();
        }
        EXPECT_EQ(ClippedTexts(), QStringList{});
        Grab();
        // The width tells the two apart: replay_Dogfight_1280 and replay_Dogfight_720.
        Screenshot(QString{"replay_%1_%2"}.arg(GetParam().Name).arg(screen.width()));
        // Measures what is left after the last picture, not the whole replay, and plays it out
        // before the screen is turned.
        EXPECT_LT(SecondsToTheEnd(), 15);
    }
}

INSTANTIATE_TEST_SUITE_P(Replay, StagedShow, testing::ValuesIn(SHOWS),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace varnholt
