/*
 * Holds the state of the campaign page for QML. The three lists are fixed for the object's life,
 * while the date, texts, flags and map are replaced together whenever a campaign is chosen and
 * announced by one signal. ListCampaigns has to run before Store, which reads the current choices.
 */
#pragma once

#include "frontend/setup/campaign_table.h"
#include "frontend/setup/side_list.h"
#include "frontend/widgets/situation_map.h"

namespace varnholt {

// The choice of a historical campaign, a side and a difficulty.
class CampaignSetup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(varnholt::Choice* campaigns MEMBER campaigns_ CONSTANT)
    Q_PROPERTY(varnholt::SideList* sides MEMBER sides_ CONSTANT)
    Q_PROPERTY(varnholt::Choice* difficulty MEMBER difficulty_ CONSTANT)
    Q_PROPERTY(QString date MEMBER date_ NOTIFY described)
    Q_PROPERTY(QString background MEMBER background_ NOTIFY described)
    Q_PROPERTY(QString axisAim MEMBER axisAim_ NOTIFY described)
    Q_PROPERTY(QString alliedAim MEMBER alliedAim_ NOTIFY described)
    Q_PROPERTY(QStringList axisFlags MEMBER axisFlags_ NOTIFY described)
    Q_PROPERTY(QStringList alliedFlags MEMBER alliedFlags_ NOTIFY described)
    Q_PROPERTY(varnholt::Situation situation MEMBER situation_ NOTIFY described)

public:
    CampaignSetup(QObject* owner, const Theatre& theatre);

    // Fills the list and chooses its first campaign.
    void ListCampaigns();
    // Overwrites only the fields that this page decides and leaves the rest of `start` as it was.
    void Store(StartSettings& start) const;

    Q_INVOKABLE void ClickMenuDropdown();
    // Restarts the count only; a secret row that has been revealed stays in the list.
    void ForgetClicks() { campaignMenuClicks_ = 0; }

signals:
    void described();

private:
    // Looked up afresh at each call, so it follows the current choice. The position must be that
    // of a listed campaign.
    const CampaignRow& Row() const { return CampaignDictionary()[campaigns_->Position()]; }
    void UpdateCampaignDescription();
    void GetAllowedNationalities();

    // Not owned: the theatre must outlive this object, which uses it for each preview.
    const Theatre& theatre_;
    // The lists are children of this object, so Qt deletes them with it. Being initialised here,
    // they exist before the constructor's body connects to them.
    Choice* const campaigns_ = new Choice{this};
    SideList* const sides_ = new SideList{this};
    Choice* const difficulty_ = NewDifficultyList(this);
    QString date_;
    QString background_;
    QString axisAim_;
    QString alliedAim_;
    QStringList axisFlags_;
    QStringList alliedFlags_;
    Situation situation_;
    int campaignMenuClicks_ = 0;
    // Once set, it is not cleared again.
    bool showSecret_ = false;
};

}  // namespace varnholt
