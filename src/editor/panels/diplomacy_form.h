/*
 * Holds the pop-up's state: whether it is open, which nation is being edited and the overview
 * text. Picking a nation changes only this form, while picking a status writes to the mission for
 * that nation. Either edit ends in Refresh, which brings the status control into line with the
 * nation.
 */
#pragma once

#include "editor/panels/form.h"

namespace varnholt {

// The pop-up that sets how far each nation is in the war when the mission starts.
class DiplomacyForm : public Form {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor owns its forms.")
    Q_PROPERTY(bool shown MEMBER shown_ NOTIFY refreshed)
    Q_PROPERTY(QString overview MEMBER overview_ NOTIFY refreshed)
    Q_PROPERTY(varnholt::Field* nation MEMBER nation_ CONSTANT)
    Q_PROPERTY(varnholt::Field* status MEMBER status_ CONSTANT)

public:
    using Form::Form;

    void Refresh() override;

    Q_INVOKABLE void showDiplomacyPopup() { SetShown(true); }
    Q_INVOKABLE void hideDiplomacyPopup() { SetShown(false); }

signals:
    void refreshed();

private:
    // Also refreshes, so that the pop-up opens with the mission's present state.
    void SetShown(bool shown);
    void SelectNationToEditDiplomacy(Nation nation) { chosen_ = nation; }
    void SetDiplomacyLevel(DiplomacyLevel level) { mission_.DiplomaticStatus.Set(chosen_, level); }

    bool shown_ = false;
    QString overview_;
    Nation chosen_ = US;
    Field* nation_ = NewField();
    Field* status_ = NewField();
};

}  // namespace varnholt
