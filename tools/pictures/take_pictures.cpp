// Plays the real game and photographs it for the picture tutorial and the README:
//
//     cmake --build --preset dev --target pictures
//
// It drives the window as the play tests do, so a screen that no longer offers what a scene needs fails like a test.

#include <QDir>
#include <QImageWriter>

#include "frontend/tutorial/live_tutorial_manager.h"
#include "frontend/tutorial/tutorial_manager.h"
#include "numbered_picture.h"
#include "play/commander.h"
#include "play/journeys/play_test.h"

namespace varnholt {
namespace {

constexpr int JPEG_QUALITY = 82;
constexpr double PLACE_RADIUS = 38;
constexpr QMarginsF REPLAY_MARGINS{4, 66, 4, 4};
constexpr float CAMERA_SECONDS = 2;

// The file is relative to the source tree, and its folder is made when missing. A failed write
// fails the test but does not stop it, so the remaining pictures are still taken.
void Save(const QImage& picture, const QString& file) {
    const QFileInfo path{VARNHOLT_SOURCE "/" + file};
    path.dir().mkpath(".");
    QImageWriter writer{path.filePath()};
    writer.setQuality(JPEG_QUALITY);
    writer.setOptimizedWrite(true);
    EXPECT_TRUE(writer.write(picture)) << file.toStdString();
}

// Holds the steps that the tutorial's and the README's pictures share. They all act on one running
// game, so each starts from where the last one left it.
class Photographer : public Commander<PlayTest> {
public:
    void Begin(const QString& campaign, const QString& side) {
        Shared().Settings.EndTurnConfirmation = false;
        StartCampaign(campaign, side);
        // The guide may be absent, hence the check; its boxes would otherwise cover part of the
        // pictures.
        if (auto* guide = Screen().findChild<LiveTutorialManager*>()) guide->HideTutorialBoxes();
        WalkReview();
        DismissNews();
    }

    void OrderTheLanding() {
        OpenList("Fukuoka", "groundTab");
        Give("All", "Sea Transport", "Inch'on");
    }

    void SupportTheLanding() {
        OpenList("Yellow Sea", "airTab");
        Give("All", "Land Strike", "Inch'on");
        Click("seaTab");
        Give("All", "Bombard", "Inch'on");
    }

    // Ends the turn, so all orders for the battle must be given before. The place has to be one
    // that the review stops at, since the loop tests for nothing else.
    void WatchBattleAt(std::string_view place, float seconds) {
        EndTurnAndResolve();
        while (State().ReviewIndex != Place(place).LocationManagerIndex) {
            // A replay still running is skipped before the review moves on.
            if (Screen().BattleReplay()->IsPlaying()) Click("Skip");
            Click("reviewNext");
        }
        // Lets the replay at the place run for a while, so that the picture shows it under way.
        Advance(seconds);
    }

    void LookAt(std::string_view place, double zoom) {
        Screen().Map()->CentreOn(Place(place), zoom);
        // Gives the camera time to arrive. Callouts made by At are measured from the map's
        // position at that moment, so this has to come before them.
        Advance(CAMERA_SECONDS);
    }

    // With the pointer out of the way, so that nothing is lit by it.
    QImage Photograph() {
        QEvent leave{QEvent::Leave};
        // Sent directly, the event is handled before the window is grabbed.
        QCoreApplication::sendEvent(&Window(), &leave);
        return Grab();
    }
};

// The callouts stand in the order of their notes in assets/text/picture_tutorial.md.
class PictureTutorial : public Photographer, public testing::WithParamInterface<QSize> {
public:
    static Callout Around(const QQuickItem& item) { return {item.mapRectToScene(item.boundingRect())}; }
    Callout Around(const QString& name) { return Around(Find(name)); }
    Callout FirstRow() { return Around(*FindAll("unitRow").first()); }

    Callout At(std::string_view place) {
        const QPointF centre = Find("map").mapToScene(Screen().Map()->ScreenPosition(Place(place)));
        const QPointF reach{PLACE_RADIUS, PLACE_RADIUS};
        // The square is 76 wide and marked as round, so its frame becomes a circle of radius 38
        // about the place.
        return {{centre - reach, centre + reach}, true};
    }

    // The cards of a page, without the empty space under them.
    Callout Cards(const QString& page) {
        Callout cards = Around(page);
        // A page 600 high with 250 of content gets a frame 250 high, while content that scrolls is
        // cut to the page's own height.
        cards.Area.setHeight(std::min(cards.Area.height(), Find(page).property("contentHeight").toDouble()));
        return cards;
    }

    // The callouts are measured before the picture is taken, so the screen must be at rest by
    // then. Their order sets the numbers drawn on it.
    void Take(const std::vector<Callout>& callouts) {
        const QString file = TutorialManager::PictureFile(taken_++, Shared().Layout.IsPortrait());
        Save(Numbered(Photograph(), callouts), "assets/" + file);
    }

    void TheMap() {
        LookAt("Sangju", 4.5);
        Take({At("Pusan"), At("Seoul"), Cards("overview"), Around("objectives")});
    }

    void ChoosingUnits() {
        OpenList("Pusan", "groundTab");
        Click("Infantry");
        LookAt("Pusan", 3);
        Take({At("Pusan"), Around("groundTab"), FirstRow(), Around("Infantry")});
    }

    // The landing ordered here is carried out only when the battle scene ends the turn.
    void GivingAnOrder() {
        OrderTheLanding();
        Click("All");
        LookAt("Chonju", 5.5);
        Take({Around("Sea Transport"), At("Inch'on"), FirstRow()});
    }

    void AirPower() {
        OpenList("Iwakuni AB", "airTab");
        Click(*FindAll("unitRow").first());
        LookAt("Pusan", 7);
        // Several items can bear the name Recon, and the last one found is framed.
        Take({Around("CAP"), Around("Land Strike"), Around(*FindAll("Recon").last()), FirstRow()});
    }

    void SeaPower() {
        SupportTheLanding();
        Click("All");
        LookAt("Kunsan", 5.5);
        Take({At("Yellow Sea"), Around("Bombard"), Around("airTab"), Around("endTurn")});
    }

    void TheBattleAndItsReport() {
        WatchBattleAt("Inch'on", 3);
        // The margins take 66 from the top and 4 from each other side: a viewport of 800 by 600
        // leaves a frame of 792 by 530.
        Take({At("Inch'on"), {Shared().Layout.BattleViewport().marginsRemoved(REPLAY_MARGINS)}, Around("Skip")});
        // Ends the replay, so that the second picture shows the report.
        Click("Skip");
        Take({Cards("reviewPage"), Around("showLog"), Around("reviewNext")});
    }

    // Carries on from the review that the battle scene left open, and clears the news and any
    // alert before opening the statistics.
    void TheStaff() {
        WalkReview();
        DismissNews();
        WaitUntil([this] { return !IsShown("alert"); });
        Click("showStats");
        Click("AI Assistant");
        Take({Around("Intelligence"), Around("Diplomacy"), Around(*FindAll("AI Assistant").last())});
    }

private:
    // Counts from 0 in each window size, because every test gets a fixture of its own.
    int taken_ = 0;
};

// The scenes play one game in a row, and their order also decides which file each picture goes to.
// Moving or adding a scene shifts the numbers of those after it.
TEST_P(PictureTutorial, Renew) {
    Resize(GetParam().width(), GetParam().height());
    Begin("Inch'on Landing (tutorial)", "UN");
    TheMap();
    ChoosingUnits();
    GivingAnOrder();
    AirPower();
    SeaPower();
    TheBattleAndItsReport();
    TheStaff();
}

// Runs the whole game twice, once in a wide window and once in a tall one.
INSTANTIATE_TEST_SUITE_P(Windows, PictureTutorial, testing::Values(QSize{1280, 720}, QSize{720, 1280}));

class Readme : public Photographer {
public:
    // Resized here, so that both tests photograph at the same size.
    Readme() { Resize(1600, 900); }

    void Take(const QString& name) { Save(Photograph(), "docs/screenshots/" + name + ".jpg"); }
};

TEST_F(Readme, Korea) {
    Begin("Inch'on Landing (tutorial)", "UN");
    OrderTheLanding();
    SupportTheLanding();
    OpenList("Taegu", "groundTab");
    Give("All", "Move", "Sangju");
    OpenList("Pusan", "groundTab");
    Click("Infantry");
    LookAt("Taejon", 4.5);
    Take("korea");

    // This ends the turn, so the map with its orders has to be photographed first.
    WatchBattleAt("Inch'on", 3);
    Take("replay");
}

TEST_F(Readme, Vietnam) {
    Begin("Vietnam 1967", "Allies");
    OpenList("Da Nang", "airTab");
    Click("Fighters");
    LookAt("Pleiku", 8);
    Take("vietnam");

    Click("showStats");
    Click("Encyclopedia");
    Take("encyclopedia");
}

}  // namespace
}  // namespace varnholt
