/*
 * Gives the map tab its centre, extent and force texts with a radius field, and adds random units
 * through a placer that it borrows. The three texts share one signal, so QML reads them all again
 * together.
 */
#pragma once

#include "editor/model/unit_placer.h"
#include "editor/panels/form.h"

namespace varnholt {

// The map tab: how much of the theatre the mission covers, and random forces to fill it.
class MapForm : public Form {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor owns its forms.")
    Q_PROPERTY(QString centre READ CentreName NOTIFY refreshed)
    Q_PROPERTY(QString extent READ ExtentText NOTIFY refreshed)
    Q_PROPERTY(QString forces READ ForcesText NOTIFY refreshed)
    Q_PROPERTY(varnholt::Field* radius MEMBER radius_ CONSTANT)

public:
    MapForm(MissionDraft& mission, UnitPlacer& placer) : Form(mission), placer_(placer) {}

    void Refresh() override;
    void SetCentre(const Location& centre);

    // Reads through MapCentre, so the mission needs a centre before QML asks for this property.
    QString CentreName() const { return QString::fromStdString(mission_.MapCentre->Name); }
    QString ExtentText() const;
    QString ForcesText() const;

    // The three buttons differ only in the placer method they hand to Populate, as a member
    // pointer.
    Q_INVOKABLE void addRandomLandUnits() { Populate(&UnitPlacer::AddRandomLandUnits); }
    Q_INVOKABLE void addRandomAirUnits() { Populate(&UnitPlacer::AddRandomAirUnits); }
    Q_INVOKABLE void addRandomNavalUnits() { Populate(&UnitPlacer::AddRandomNavalUnits); }

signals:
    void refreshed();
    void ExtentChanged();

private:
    void ApplyExtent();
    void Populate(void (UnitPlacer::*addUnits)());

    UnitPlacer& placer_;
    Field* radius_ = NewField();
};

}  // namespace varnholt
