/*
 * Holds the details panel's state: a pointer to the unit shown, the fields shared by all units,
 * and a growing list of fields for ships. What kind of unit it is gets worked out from the pointer
 * on each call and is not stored, so the answers cannot disagree with it. The properties that
 * depend on the unit share unitChanged, which must follow any change of unit or ship count.
 */
#pragma once

#include "editor/model/unit_placer.h"
#include "editor/panels/form.h"

namespace varnholt {

// The details panel of one division, squadron or task force.
class UnitForm : public Form {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor owns its forms.")
    Q_PROPERTY(bool shown READ IsShown NOTIFY unitChanged)
    Q_PROPERTY(QString title READ Title NOTIFY unitChanged)
    Q_PROPERTY(bool division READ IsDivision NOTIFY unitChanged)
    Q_PROPERTY(bool squadron READ IsSquadron NOTIFY unitChanged)
    Q_PROPERTY(bool taskForce READ IsTaskForce NOTIFY unitChanged)
    Q_PROPERTY(bool aboard READ IsAboard NOTIFY unitChanged)
    Q_PROPERTY(int shipCount READ ShipCount NOTIFY unitChanged)
    Q_PROPERTY(varnholt::Field* name MEMBER name_ CONSTANT)
    Q_PROPERTY(varnholt::Field* nation MEMBER nation_ CONSTANT)
    Q_PROPERTY(varnholt::Field* experience MEMBER experience_ CONSTANT)
    Q_PROPERTY(varnholt::Field* arrival MEMBER arrival_ CONSTANT)
    Q_PROPERTY(varnholt::Field* type MEMBER type_ CONSTANT)
    Q_PROPERTY(varnholt::Field* men MEMBER men_ CONSTANT)
    Q_PROPERTY(varnholt::Field* vehicles MEMBER vehicles_ CONSTANT)
    Q_PROPERTY(varnholt::Field* guns MEMBER guns_ CONSTANT)
    Q_PROPERTY(varnholt::Field* entrenchment MEMBER entrenchment_ CONSTANT)
    Q_PROPERTY(varnholt::Field* morale MEMBER morale_ CONSTANT)
    Q_PROPERTY(varnholt::Field* aiStatic MEMBER aiStatic_ CONSTANT)
    Q_PROPERTY(varnholt::Field* aircraft MEMBER aircraft_ CONSTANT)

public:
    UnitForm(MissionDraft& mission, UnitPlacer& placer) : Form(mission), placer_(placer) {}

    // Keeps the address of the unit without owning it, so the unit must outlive its time in the
    // panel.
    void OpenUnitDetails(Unit& unit);
    void Refresh() override;

    bool IsShown() const { return unit_ != nullptr; }
    QString Title() const;
    // False for all three kinds while the panel is closed, as Shown then gives null.
    bool IsDivision() const { return Shown<Division>() != nullptr; }
    bool IsSquadron() const { return Shown<Squadron>() != nullptr; }
    bool IsTaskForce() const { return Shown<TaskForce>() != nullptr; }
    // The kind is tested first, because Shown gives null for anything but a squadron.
    bool IsAboard() const { return IsSquadron() && Shown<Squadron>()->Carrier != nullptr; }
    int ShipCount() const { return IsTaskForce() ? Shown<TaskForce>()->TotalShipCount() : 0; }

    // A negative row gives null. Any other row gets a field, even one beyond the ships there are,
    // so a control may ask before the row is filled.
    Q_INVOKABLE varnholt::Field* shipName(int row) { return ShipRowAt(row).Name; }
    Q_INVOKABLE varnholt::Field* shipType(int row) { return ShipRowAt(row).Type; }
    Q_INVOKABLE void addShipToTaskforce();
    Q_INVOKABLE void removeShipFromTaskforce(int row);
    Q_INVOKABLE void closeUnitDetails();

signals:
    void unitChanged();
    void Closed();

private:
    struct ShipRow {
        Field* Name;
        Field* Type;
    };

    template <typename T>
    T* Shown() const {
        // Gives null both when nothing is open and when the unit is of another kind.
        return unit_ == nullptr ? nullptr : As<T>(*unit_);
    }
    ShipRow ShipRowAt(int row);
    void ShowArrival(const Unit& unit);
    void ShowDivision(Division& division);
    void ShowSquadron(Squadron& squadron);
    void ShowShips(const TaskForce& taskForce);
    void SetShipType(const TaskForce& taskForce, int row, const WarshipType& type);

    UnitPlacer& placer_;
    // Null while the panel is closed.
    Unit* unit_ = nullptr;
    std::vector<ShipRow> shipRows_;  // Only ever grows, so that no control is left with a field that has gone.
    Field* name_ = NewField();
    Field* nation_ = NewField();
    Field* experience_ = NewField();
    Field* arrival_ = NewField();
    // Serves divisions and squadrons alike; ships have type fields of their own in shipRows_.
    Field* type_ = NewField();
    // This and the fields down to aiStatic_ are filled only for a division, so they mean nothing
    // while another kind is shown.
    Field* men_ = NewField();
    Field* vehicles_ = NewField();
    Field* guns_ = NewField();
    Field* entrenchment_ = NewField();
    Field* morale_ = NewField();
    Field* aiStatic_ = NewField();
    Field* aircraft_ = NewField();
};

}  // namespace varnholt
