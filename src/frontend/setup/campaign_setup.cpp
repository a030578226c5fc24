/*
 * Fills the campaign page and turns its choices into start settings. Choosing a campaign runs
 * UpdateCampaignDescription, which looks up the row's texts, builds a preview scenario for the
 * date, flags and map, and offers the sides that the row allows. Every step finds its campaign
 * through the position in the list, so the list has to be filled before Store or the description
 * is used.
 */
#include "frontend/setup/campaign_setup.h"

#include "base/calendar.h"
#include "base/log.h"
#include "base/numbers.h"
#include "frontend/setup/campaign_descriptions.h"
#include "screen/units/flags.h"
#include "world/localisation.h"

namespace varnholt {
namespace {

// The table's last row is kept for whoever opens the list more often than this.
constexpr int SECRET_CLICKS = 250;

// Of a side's nations that are at war from the start, the most deeply committed first.
QStringList FlagsOf(Side side, const DiplomacyTable& diplomacy, int date) {
    QStringList flags;
    // Going through the levels from the highest down orders the flags without a sort. If nation 3
    // is in a land war and nation 7 at the nuclear level, 7 comes before 3; nations at the same
    // level stand in order of their ids. Those below a land war get no flag.
    for (int level = ToInt(DIPLOMACY_NUCLEAR); level >= ToInt(DIPLOMACY_LAND_WAR); --level) {
        for (int id = 0; id < NATION_COUNT; ++id) {
            const Nation nation{id};
            if (Nations::GetTeam(nation) == side && ToInt(diplomacy.GetDiplomaticStatus(nation)) == level)
                flags << FlagFile(nation, date);
        }
    }
    return flags;
}

}  // namespace

CampaignSetup::CampaignSetup(QObject* owner, const Theatre& theatre) : QObject{owner}, theatre_{theatre} {
    connect(campaigns_, &Choice::chosen, this, &CampaignSetup::UpdateCampaignDescription);
}

void CampaignSetup::ListCampaigns() {
    const auto table = CampaignDictionary();
    LOG_INFO("Campaigns in dictionary: {}", table.size());
    QStringList names;
    // The last row is left out until showSecret_ is set. The subtraction needs a table with at
    // least one row.
    for (const CampaignRow& row : table.first(showSecret_ ? table.size() : table.size() - 1)) {
        // List positions serve as row numbers in the table, so a skipped sandbox row must not
        // stand before a listed one.
        if (row.IsSandbox()) continue;
        LOG_INFO("Adding campaign {} {}", names.size(), row.DisplayName);
        names << QString::fromUtf8(row.DisplayName);
    }
    campaigns_->SetEntries(names);
    campaigns_->Choose(0);
}

void CampaignSetup::Store(StartSettings& start) const {
    start.Sandbox.SandboxEnabled = false;
    start.NewGame = true;
    start.Difficulty = difficulty_->Position();
    sides_->StorePlayers(start);
    // The key is stored, not the list position, so the choice does not depend on which rows are
    // listed.
    start.Campaign = Row().Key;
}

void CampaignSetup::ClickMenuDropdown() {
    // The first 250 clicks end here; the 251st reveals the last row.
    if (++campaignMenuClicks_ <= SECRET_CLICKS) return;
    showSecret_ = true;
    ListCampaigns();
}

void CampaignSetup::UpdateCampaignDescription() {
    const CampaignDescription description = DescriptionOf(Row().Key);
    background_ = QString::fromUtf8(description.Background);
    axisAim_ = QString::fromUtf8(description.AxisAim);
    alliedAim_ = QString::fromUtf8(description.AlliedAim);

    // The date, the flags and the map all come from this one scenario, so they agree with each
    // other.
    const Scenario scenario = PreviewOf(Row().Key, theatre_);
    const int date = DateInt(scenario.Settings.StartMonth, scenario.Settings.StartYear);
    date_ = QString::fromStdString(DateIntToText(date));
    axisFlags_ = FlagsOf(AXIS, scenario.Settings.Diplomacy, date);
    alliedFlags_ = FlagsOf(ALLIED, scenario.Settings.Diplomacy, date);
    situation_ = CampaignSituation(scenario);
    GetAllowedNationalities();
    // Sent once everything is in place, since all the bound properties are read again on this
    // signal.
    emit described();
}

void CampaignSetup::GetAllowedNationalities() {
    sides_->Offer(QString::fromUtf8(Row().AxisName), QString::fromUtf8(Row().AlliesName), Row().Commands);
    // The tutorial is played from the Allied side only: the position is set after the offer, and
    // the list is then locked.
    if (Row().IsTutorial()) sides_->SetPosition(ToInt(ALLIED));
    sides_->SetEnabled(!Row().IsTutorial());
}

}  // namespace varnholt
