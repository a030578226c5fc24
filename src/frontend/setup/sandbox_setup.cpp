/*
 * Builds the lists of the sandbox menu and turns the player's choices into start settings. Most
 * choices are stored by list position, so the order of a list's entries is part of its meaning.
 * The year and the map are read from the shown text instead. Choosing another map emits
 * mapChanged, upon which the preview situation is worked out anew from the map's key.
 */
#include "frontend/setup/sandbox_setup.h"

#include "base/numbers.h"
#include "frontend/setup/campaign_table.h"
#include "platform/list_entries.h"
#include "world/localisation.h"

namespace varnholt {
namespace {

constexpr int FIRST_YEAR = 1950;
constexpr int LAST_YEAR = 1975;
// Whoever keeps opening the list of years is given twenty more.
constexpr int SECRET_CLICKS = 12;
constexpr int SECRET_LAST_YEAR = 1995;

constexpr int INDUSTRY_STEP = 250;
constexpr int MOST_INDUSTRY = 2000;

constexpr std::array SANDBOX_NATIONS{
    US,       USSR,          COMMUNIST_CHINA, AUSTRALIA, JAPAN,   REPUBLIC_OF_CHINA, NORTH_KOREA, SOUTH_KOREA,
    THAILAND, NORTH_VIETNAM, SOUTH_VIETNAM,   FRANCE,    BRITAIN, PHILIPPINES,       INDONESIA};
// By position in the list.
constexpr std::array DIPLOMACY_LEVELS{DIPLOMACY_NEUTRAL, DIPLOMACY_FULL_STRATEGIC, DIPLOMACY_NUCLEAR};

QStringList MapNames() {
    QStringList names;
    for (const CampaignRow& row : CampaignDictionary()) {
        // Keeps the table's order, so moving a sandbox row there moves it in this list too.
        if (row.IsSandbox()) names << QString::fromUtf8(row.DisplayName);
    }
    return names;
}

Choice* NewForceList(QObject* owner, int level) {
    return new Choice{owner, {"None", "Small", "Medium", "Large"}, level};
}

}  // namespace

SandboxForces::SandboxForces(QObject* owner)
    : QObject{owner},
      industry_{new Choice{this, NumberEntries(INDUSTRY_STEP, MOST_INDUSTRY, INDUSTRY_STEP), 1}},
      army_{NewForceList(this, 2)},
      air_{NewForceList(this, 1)},
      sea_{NewForceList(this, 1)} {}

void SandboxForces::Store(int& industry, int& army, int& air, int& sea) const {
    // Positions count from zero but the amounts start at one step: position 0 stores 250, position
    // 1 stores 500 and position 7 stores 2000.
    industry = INDUSTRY_STEP * (industry_->Position() + 1);
    army = army_->Position();
    air = air_->Position();
    sea = sea_->Position();
}

SandboxSetup::SandboxSetup(QObject* owner, const Theatre& theatre)
    : QObject{owner}, theatre_{theatre}, maps_{new Choice{this, MapNames()}}, month_{new Choice{this, MonthEntries()}} {
    sides_->Offer("Communists", "UN", SANDBOX_NATIONS, "Both [hotseat]");
    sides_->SetPosition(ToInt(ALLIED));
    SetupSandboxYearDropdown(LAST_YEAR);
    connect(maps_, &Choice::chosen, this, &SandboxSetup::mapChanged);
}

void SandboxSetup::Store(StartSettings& start) const {
    start.NewGame = true;
    start.Campaign = MapKey();
    // Must come before the sandbox settings are filled, because PlayerTeam is copied from start
    // below.
    sides_->StorePlayers(start);

    SandboxSettings& sandbox = start.Sandbox;
    sandbox.SandboxEnabled = true;
    sandbox.PlayerTeam = start.PlayerTeam;
    sandbox.StartMonth = month_->Position() + 1;
    // Read from the text, so the result holds whichever last year the list currently runs to.
    sandbox.StartYear = year_->Text().toInt();
    axis_->Store(sandbox.AxisIndustry, sandbox.AxisArmy, sandbox.AxisAir, sandbox.AxisSea);
    allied_->Store(sandbox.AlliedIndustry, sandbox.AlliedArmy, sandbox.AlliedAir, sandbox.AlliedSea);
    sandbox.Difficulty = difficulty_->Position();
    sandbox.BaseOwnership = ownership_->Position();
    sandbox.DiplomacyLevel = DIPLOMACY_LEVELS[diplomacy_->Position()];
    // Position 0 is "Allowed"; swapping the two entries would invert the rule.
    sandbox.AllowNuclearWeapons = nuclear_->Position() == 0;
}

void SandboxSetup::ClickSandboxYear() {
    // Equality makes the longer list appear once, on the twelfth click; later clicks do not set
    // the entries again.
    if (++sandboxYearClicks_ == SECRET_CLICKS) SetupSandboxYearDropdown(SECRET_LAST_YEAR);
}

void SandboxSetup::SetupSandboxYearDropdown(int maxYear) {
    year_->SetEntries(NumberEntries(FIRST_YEAR, maxYear));
}

std::string_view SandboxSetup::MapKey() const {
    // The view points into the campaign table, not into the temporary string, which is gone when
    // this returns.
    return GetCampaignFileName(maps_->Text().toStdString());
}

Situation SandboxSetup::CurrentSituation() const {
    return SandboxSituation(PreviewOf(MapKey(), theatre_));
}

}  // namespace varnholt
