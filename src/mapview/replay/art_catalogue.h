#pragma once

#include <QJsonValue>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <map>
#include <vector>

#include "world/map/location.h"
#include "world/side.h"

// The pictures of aircraft, ships, land units and divisions. Files are named relative to the assets folder, as `Sprite`
// and the QML `Picture` want them. Measures are in scene units from the middle of the picture, with y up.
namespace varnholt {

// The Axis faces right and the Allies left.
using Facings = PerSide<QString>;

struct Drawing {
    QString File;
    QSizeF Size;
};

enum class Engine { Piston, Jet, Rotor };

struct RotorArt {
    QString File;
    QPointF Hub;
    double Diameter = 0;
    double Squash = 1;  // The disc's height over its width.
};

// Anchors are those of the Axis facing; the Allied one mirrors them.
struct AircraftArt {
    // The desert camouflage when the base lies in the desert and the facing has one, else the usual picture.
    const QString& Picture(Side facing, const Location* base) const;

    Facings File;
    Facings Desert;  // Empty for a facing that has no desert camouflage.
    QSizeF Size;
    QPointF Nose;
    QPointF Exhaust;
    Engine Power = Engine::Piston;
    bool Upright = false;  // A helicopter is not turned onto its line of flight.
    std::vector<RotorArt> Rotors;
};

struct TurretArt {
    Drawing Picture;
    PerSide<QPointF> Position;
};

// Anchors are those of the Axis facing; the Allied one mirrors them.
struct ShipArt {
    Facings File;
    QSizeF Size;
    double Waterline = 0;
    QPointF Bow;
    QPointF Stern;
    QPointF Funnel;
    std::vector<QPointF> Guns;
    std::vector<TurretArt> Turrets;
};

enum class LandKind { Squad, Gun, Tank, Carrier, Truck, Horses, Launcher, Rockets };

struct LandPose {
    Drawing Picture;
    Drawing Wreck;
    QPointF Muzzle;
    QPointF Tail;
};

struct LandArt {
    QString Name;
    LandKind Kind = LandKind::Squad;
    QString Portrait;  // The large view for the detail window and the encyclopedia.
    PerSide<LandPose> Pose;
};

struct FieldWorkArt {
    Drawing Picture;
    bool InFront = false;  // Of the unit that it shelters.
};

class ArtIndex;

// One picture of the index's "pictures", with its desert camouflage where it has one: {"right": ..., "left": ...}
// under the key "desert", either of which may be left out. A camouflage whose file is missing counts as left out, so
// that the aircraft keeps its usual picture rather than none.
AircraftArt ToAircraftArt(const ArtIndex& index, const QJsonValue& entry);

class ArtCatalogue {
public:
    ArtCatalogue();

    // Each answers an unknown number with a stand-in: the table's placeholder, or the plain infantry.
    // By `DictionaryIndex` of the aircraft type.
    const AircraftArt& Aircraft(int row) const;
    // By `DictionaryIndex` of the warship type.
    const ShipArt& Ship(int row) const;
    // By `ActionDisplayIndex` of a vehicle type.
    const LandArt& Land(int index) const;
    // By one of the image indices of a division type: an opaque 3:2 card.
    const QString& DivisionPicture(int index) const;

    int AircraftCount() const { return static_cast<int>(aircraft_.size()); }
    int ShipCount() const { return static_cast<int>(ships_.size()); }
    bool HasLand(int index) const { return land_.contains(index); }
    bool HasDivisionPicture(int index) const { return divisions_.contains(index); }

    // The largest first.
    PerSide<std::vector<ShipArt>> LandingCraft;
    PerSide<std::vector<ShipArt>> Merchants;
    std::vector<QString> SinkMasks;
    std::vector<PerSide<FieldWorkArt>> FieldWorks;

private:
    void ReadAircraft();
    void ReadShips();
    void ReadLand();
    void ReadDivisions();

    std::vector<AircraftArt> aircraft_;
    std::vector<ShipArt> ships_;
    std::map<int, LandArt> land_;
    std::map<int, QString> divisions_;
};

// Constant, and read when it is first asked for.
const ArtCatalogue& Art();

}  // namespace varnholt
