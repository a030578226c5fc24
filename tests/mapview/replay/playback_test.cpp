/*
 * Plays staged and simulated battles on a replay display and checks what is on stage, how long it
 * lasts, what is heard and what is left behind. A typical test fills a StagedBattle, hands it to
 * Play, steps frames with Sees until a condition holds, then inspects Field() or the scene. A
 * staged battle keeps what was added to it, so a second Play in the same test shows the earlier
 * forces too. MissileTest goes round the display and advances a small world of its own, while
 * CampaignReplays takes its reports from an unattended game.
 */
#include <QThreadPool>

#include "autoplay/unattended_game.h"
#include "base/numbers.h"
#include "mapview/replay/replay_test.h"

namespace varnholt {
namespace {

// In seconds. Lengths are counted in whole frames, so they can't be compared exactly.
constexpr float A_FEW_FRAMES = 0.15f;
constexpr float AUDIBLE = 0.01f;

TEST_F(ReplayTest, EachSceneLastsThreeSecondsAndANuclearStrikeFive) {
    StagedBattle battle;
    Play(battle);
    EXPECT_NEAR(SecondsToTheEnd(), 3, A_FEW_FRAMES) << "with no scene, the backdrop alone";

    battle.Aircraft(AXIS, "MiG-15bis", ROLE_CAP);
    battle.Aircraft(AXIS, "Il-10", ROLE_STRIKE);
    Play(battle);
    EXPECT_NEAR(SecondsToTheEnd(), 6, A_FEW_FRAMES);

    // The MiG and the Il-10 are still in the battle, so this run holds all three aircraft. Even an
    // aborted nuclear strike gets its five seconds.
    battle.Aircraft(ALLIED, "B-29A Superfortress", ROLE_NUCLEARSTRIKE, FATE_ABORT);
    Play(battle);
    EXPECT_NEAR(SecondsToTheEnd(), 3 + Replay::LERP_PERIOD + 5, A_FEW_FRAMES);
    // Play was called three times, and SecondsToTheEnd ran each replay out.
    EXPECT_EQ(TimesFinished, 3);
    EXPECT_FALSE(Shared().Frames.IsTicking());
}

TEST_F(ReplayTest, BackdropFollowsFrostAndDamageAndGainsAShoreForShips) {
    StagedBattle battle{"North"};
    const BackdropArt& farmland = Scenery().Backdrop(battle.Place.TerrainImageIndex);
    // Writes both values into the one battle and replays it at once, so the first three cases
    // differ in nothing but frost and damage.
    const auto pictures = [&](float temperature, float damage) {
        battle.Report.Temperature = temperature;
        battle.Place.Damage = damage;
        Play(battle);
        return Display.Current()->Ground().Pictures();
    };
    // The values sit on either side of the two limits: damage counts from 50 but not at 49, and
    // snow lies at 0.4 but not at 0.5.
    EXPECT_EQ(pictures(0.5f, 49), QStringList{farmland.Regular});
    EXPECT_EQ(pictures(0.5f, 50), QStringList{farmland.Damaged});
    EXPECT_EQ(pictures(0.4f, 50), QStringList{farmland.SnowDamaged});
    battle.Fleet(ALLIED, "Fletcher-Class", 1);
    EXPECT_EQ(pictures(0.4f, 0), (QStringList{farmland.Snow, Scenery().SnowShore}));
}

// The mean difference in brightness, out of 255, between two pictures seen from afar.
double Difference(const QImage& one, const QImage& other) {
    constexpr int SIDE = 32;
    // Shrinking smoothly averages away fine detail, so a blurred picture and a sharp one come out
    // nearly alike, while a shift in overall brightness remains. Both pictures end up square
    // whatever their shape, so the same loop fits either way of holding the screen.
    const auto small = [](const QImage& image) {
        return image.scaled(SIDE, SIDE, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage a = small(one), b = small(other);
    double sum = 0;
    // Goes through the pixels row by row: i = 33 is column 1 of row 1.
    for (int i = 0; i < SIDE * SIDE; ++i) {
        sum += std::abs(qGray(a.pixel(i % SIDE, i / SIDE)) - qGray(b.pixel(i % SIDE, i / SIDE)));
    }
    return sum / (SIDE * SIDE);
}

TEST_F(ReplayTest, FirstFrameShowsAPreviewOfTheGroundThatIsThenDrawnSharp) {
    StagedBattle battle{"North"};
    battle.SetBackdrop("InlandCity");
    battle.Fleet(ALLIED, "Fletcher-Class", 1);
    for (const QSize screen : {QSize{1280, 720}, QSize{720, 1280}}) {
        Resize(screen.width(), screen.height());
        Play(battle);
        const QImage first = Display.BattleScene()->Render();
        EXPECT_FALSE(Display.Current()->Ground().IsSharp());

        // The sharp ground is made on the thread pool and taken up in a frame. Without this wait
        // the step could come before the work is done, and the ground would still be the preview.
        QThreadPool::globalInstance()->waitForDone();
        Shared().Frames.Step();
        EXPECT_TRUE(Display.Current()->Ground().IsSharp());
        const QImage sharp = Display.BattleScene()->Render();
        // The two must differ, or no preview was shown, yet by less than 3 in 255 on average, so
        // that the change does not catch the eye.
        EXPECT_NE(first, sharp);
        EXPECT_LT(Difference(first, sharp), 3);
    }
}

// Made in its first frame, the pictures of a crowded battle take several frames' time, and the game stalls.
TEST_F(ReplayTest, TheFirstFrameFindsEveryPictureMadeInAdvance) {
    StagedBattle battle;
    StageHugeBattle(battle);
    const PictureCache& pictures = Display.BattleScene()->Pictures();
    for (const QSize screen : {QSize{1280, 720}, QSize{720, 1280}}) {
        Resize(screen.width(), screen.height());
        Play(battle);
        // Read after Play and before the first frame: pictures made during Play are allowed, while
        // one made by the step or the drawing raises the count.
        const int made = pictures.MadeOnDemand();
        StepFrame();
        Draw();
        EXPECT_TRUE(IsShown("Skip"));
        EXPECT_EQ(pictures.MadeOnDemand(), made) << screen.width() << " x " << screen.height();
        EXPECT_EQ(Count(Field().Aircraft), 16) << "the opening scene's aircraft are there at once";
    }
}

TEST_F(ReplayTest, PlayButtonShowsTheLastBattleAgain) {
    Display.PressPlayButton();
    EXPECT_FALSE(Shared().Frames.IsTicking()) << "there has been none";
    // This battle is a temporary that is gone when the statement ends, so the later press of the
    // button has to work from what the display has kept.
    Play(StagedBattle{});
    StepFrame();
    Click("Skip");
    Display.PressPlayButton();
    Shared().Frames.Step();
    EXPECT_NEAR(SecondsToTheEnd(), 3, A_FEW_FRAMES);
}

TEST_F(ReplayTest, SkipEndsItWithItsSoundsAndLeavesNothingForTheNext) {
    StagedBattle battle;
    StageHugeBattle(battle);
    Play(battle);
    EXPECT_EQ(TextOf("ActionDisplayTitle"), "Front");
    // In the middle of a move of the camera, with scenes still to come.
    ASSERT_TRUE(Sees([&] { return Display.Current()->CurrentScene() == ReplayScene::Surface; }));
    EXPECT_GT(Loudness(), AUDIBLE);

    Click("Skip");
    EXPECT_EQ(TimesFinished, 1);
    EXPECT_FALSE(IsShown("Skip"));
    // Skipping has to clear the stage itself, since no frame is stepped between the click and this
    // check.
    EXPECT_TRUE(Display.BattleScene()->Root().Children().empty());
    Loudness();  // The mixer fades a sound out over a few milliseconds.
    Advance(2);
    EXPECT_LT(Loudness(), 1e-4f);

    Play(battle);
    // A camera move left over from the skipped replay would shift the camera in the first frame of
    // this one.
    const QPointF station = Display.BattleScene()->CameraPosition();
    Shared().Frames.Step();
    EXPECT_EQ(Display.BattleScene()->CameraPosition(), station);
    EXPECT_EQ(Count(Field().Aircraft), 16);
}

TEST_F(ReplayTest, OnlyAnUrgentSoundGetsThroughWhenEveryVoiceIsBusy) {
    Random dice{1};
    ReplayAudio sound{Shared().Sound, Shared().Frames, dice};
    // Takes up all the voices with sounds that are not urgent. One more of the same kind is then
    // refused, and one marked urgent by the last argument is played.
    for (int i = 0; i < ReplayAudio::FX_VOICES; ++i) EXPECT_TRUE(sound.PlayFXAudio(KAMIKAZE_SOUND));
    EXPECT_FALSE(sound.PlayFXAudio(KAMIKAZE_SOUND));
    EXPECT_TRUE(sound.PlayFXAudio(NUCLEAR_SOUND, 0, true));
    // The result is not looked at: an unknown clip name has to do no more than return, even when
    // urgent.
    sound.PlayFXAudio("no such clip", 0, true);
}

TEST_F(ReplayTest, LandUnitsDieInTheGroundBattleOrElseUnderTheAirStrike) {
    // Asks for Field() at each call, so the same lambda serves whichever replay is current.
    const auto hasFallen = [&] { return std::ranges::any_of(Field().LandUnits, &ActionDisplayUnit::Dead); };
    StagedBattle battle;
    battle.Troops(ALLIED, ROLE_DEFENDING, 9000, 0, 0, 50);
    battle.Aircraft(AXIS, "MiG-15bis", ROLE_CAP);
    battle.Aircraft(AXIS, "Il-10", ROLE_STRIKE);
    Play(battle);
    ASSERT_TRUE(Sees(hasFallen));
    EXPECT_EQ(Display.Current()->CurrentScene(), ReplayScene::AirStrike);
    EXPECT_FALSE(std::ranges::any_of(Field().LandUnits, &ActionDisplayUnit::IsFiring)) << "there is no one to shoot at";

    // Now that both sides have troops there is a ground battle, and the doomed fall in it instead
    // of waiting for the air strike.
    battle.Troops(AXIS, ROLE_ATTACKING, 9000);
    Play(battle);
    // With both aircraft on stage the ground battle has taken its dead, so Dead and Doomed agree
    // for every unit. The aircraft are Axis, which is why flak comes from the Allied units still
    // alive and from no others.
    ASSERT_TRUE(Sees([&] { return Count(Field().Aircraft) == 2; }));
    for (const ActionDisplayUnit* unit : Field().LandUnits) {
        EXPECT_EQ(unit->Dead, unit->Doomed);
        EXPECT_EQ(unit->IsFiringFlak(), unit->Team == ALLIED && !unit->Dead);
    }
}

TEST_F(ReplayTest, ShipWithAFightAheadOutlivesTheAirAttack) {
    StagedBattle battle{"Sea"};
    battle.Aircraft(AXIS, "Il-28", ROLE_NAVALSTRIKE);
    // The last argument is the number of ships sunk, so both go down. Only the Iowa has orders to
    // attack, which gives it a surface fight to live for. As the bigger ship it is Ships[0], and
    // the Fletcher is Ships[1].
    battle.Fleet(ALLIED, "Iowa-Class", 1, {.Attack = true}, 1);
    battle.Fleet(ALLIED, "Fletcher-Class", 1, {}, 1);
    Play(battle);
    ASSERT_TRUE(Sees([&] { return Field().Ships[1]->IsDead(); }));
    EXPECT_EQ(Display.Current()->CurrentScene(), ReplayScene::AxisNavalStrike);
    EXPECT_TRUE(Field().Ships[0]->IsFiringFlak());
    ASSERT_TRUE(Sees([&] { return Field().Ships[0]->IsDead(); }));
    EXPECT_EQ(Display.Current()->CurrentScene(), ReplayScene::Surface);
}

TEST_F(ReplayTest, PatrolHoldsItsFireWithNoEnemyInTheScene) {
    StagedBattle battle;
    battle.Aircraft(ALLIED, "F-4C Phantom II", ROLE_CAP);
    battle.Aircraft(ALLIED, "F-86F Sabre", ROLE_CAP);
    Play(battle);
    // False here means that the replay ran to its end without either picture turning up in a frame
    // that was looked at.
    EXPECT_FALSE(Sees([&] { return Showing("tracer") || Showing("missile"); }));
}

TEST_F(ReplayTest, HelicoptersOfBothSidesTouchDownInSight) {
    StagedBattle battle;
    battle.Aircraft(AXIS, "MiG-15bis", ROLE_CAP);
    for (const Side side : SIDES) battle.Aircraft(side, "UH-1B Iroquois", ROLE_AIRASSAULT, FATE_SUCCESS, 5);
    Play(battle);
    // Five helicopters a side make ten, and all ten must be on the ground and in view in the same
    // frame; landing one after another and leaving again would not do.
    EXPECT_TRUE(Sees([&] {
        const auto landed = [&](const auto& aircraft) {
            return aircraft->Altitude == 0 && Display.BattleScene()->VisibleArea().contains(aircraft->Position());
        };
        return std::ranges::count_if(Field().Aircraft, landed) == 10;
    }));
}

TEST_F(ReplayTest, ParatroopersJumpInSightWhicheverWayTheScreenIsHeld) {
    StagedBattle battle;
    battle.Troops(AXIS, ROLE_DEFENDING, 4000);
    battle.Aircraft(ALLIED, "C-47", ROLE_PARADROP, FATE_SUCCESS, 2);
    for (const QSize screen : {QSize{1280, 720}, QSize{720, 1280}}) {
        Resize(screen.width(), screen.height());
        Play(battle);
        // Set by the condition below. Sees stops stepping as soon as it holds, so the pointer
        // still names a node on stage when its position is read.
        const Node* jumpers = nullptr;
        ASSERT_TRUE(Sees([&] { return (jumpers = Showing("parachute")) != nullptr; })) << screen.width();
        EXPECT_TRUE(Display.BattleScene()->VisibleArea().contains(jumpers->WorldPosition())) << screen.width();
    }
}

class MissileTest : public ReplayTest {
public:
    static constexpr int AIR_TO_AIR = 7;

    ActionDisplayMissile& Launch(Node& target) {
        // The cast is unchecked and relies on AIR_TO_AIR loading an ActionDisplayMissile; another
        // kind of weapon would need another type here.
        auto& missile = static_cast<ActionDisplayMissile&>(Armoury{}.Load(Range.Root, Range, AXIS, AIR_TO_AIR, 1));
        missile.Target = target;
        EXPECT_TRUE(missile.Fire());
        // A missile can be fired once, so a second try has to be refused.
        EXPECT_FALSE(missile.Fire());
        return missile;
    }

    void Pass(int frames) {
        // Advances the test's own scene directly, as stepping the shared frame loop would move the
        // display instead.
        for (int i = 0; i < frames; ++i) World.Advance(FrameLoop::FRAME_SECONDS);
    }

    Scene World;
    Random Dice{1};
    ReplayAudio Sound{Shared().Sound, Shared().Frames, Dice};
    // Declared last because it is built from the three members above. Members are built in this
    // order and destroyed in reverse, so the field goes before what it uses.
    Battlefield Range{World.Root(), Waters::None, Dice, Sound};
};

TEST_F(MissileTest, FliesAllTheWayToItsTargetUnlessThatIsGone) {
    Node& target = Range.Root.Add();
    target.SetPosition({3, 0});
    ActionDisplayMissile& first = Launch(target);
    Pass(30);
    EXPECT_TRUE(first.Exploded);
    EXPECT_LT(LengthOf(first.Position() - target.Position()), 0.25);

    ActionDisplayMissile& second = Launch(target);
    // Three frames leave the missile in flight. Once its target is destroyed, a single frame must
    // set it off.
    Pass(3);
    EXPECT_FALSE(second.Exploded);
    target.Destroy();
    Pass(1);
    EXPECT_TRUE(second.Exploded);
}

TEST_F(MissileTest, GoesForTheEnemyShipThatTheBattleSinks) {
    const auto addShip = [&](const char* shipClass, Side side, bool sunk) {
        const ShipSprite sprite{{}, GetShipTypeByName(WarshipTable(), shipClass), side, 0, sunk};
        // Returns a copy of the new entry and not a reference into Ships, so later additions can't
        // upset it.
        return Range.Ships.emplace_back(&Range.Root.Add<ActionDisplayShip>(Range, sprite));
    };
    addShip("Osa-Class", AXIS, true);
    Node* submarine = addShip("Permit-Class", ALLIED, true);
    // Nothing suits an Axis missile against surface ships yet: the Osa is on its own side and the
    // Permit is a submarine.
    EXPECT_FALSE(Range.ChooseTarget(Guidance::SurfaceShips, AXIS));
    EXPECT_EQ(Range.ChooseTarget(Guidance::Submarines, AXIS).Get(), submarine);

    // Nine ships that survive stand ahead of the doomed one, so taking the first in the list would
    // fail, and an even random pick would be right one time in ten.
    for (int i = 0; i < 9; ++i) addShip("Fletcher-Class", ALLIED, false);
    Node* doomed = addShip("Fletcher-Class", ALLIED, true);
    EXPECT_EQ(Range.ChooseTarget(Guidance::SurfaceShips, AXIS).Get(), doomed);
}

class CampaignReplays : public ReplayTest, public testing::WithParamInterface<const char*> {};

TEST_P(CampaignReplays, EveryInterestingReportPlaysToItsEnd) {
    const Theatre theatre{VARNHOLT_ASSETS};
    UnattendedGame war{theatre, 1};
    war.Start(GetParam());
    int played = 0;
    for (int turn = 0; turn < 3; ++turn) {
        static_cast<void>(war.PlayTurn());
        for (const Location& location : war.Game().lman) {
            const AAR& report = war.Game().LocationAAR[location];
            if (!report.Interesting) continue;
            Display.Play(report, location, war.Game().DateStatic);
            // Measuring the length also plays the replay out, which is what raises TimesFinished
            // before the next report starts.
            ASSERT_LT(SecondsToTheEnd(), 18) << location.Name;
            ++played;
        }
    }
    // Guards against a campaign without interesting reports, where the loop would check nothing
    // and still pass.
    EXPECT_GT(played, 0);
    EXPECT_EQ(TimesFinished, played);
    RecordProperty("replays", played);
}

// The names of the campaigns become part of the test names, so they may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Replay, CampaignReplays, testing::Values("Korea1950", "Vietnam1967", "EastAsia1975"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace varnholt
