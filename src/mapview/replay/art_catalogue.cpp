/*
 * Turns the index of each art folder into the tables from which the replay looks up its pictures.
 * The constructor reads aircraft, ships, land units and divisions in turn, each through an
 * ArtIndex that lives only for that read, so the tables keep their own copies. Small converters
 * build one record from one JSON entry, and numbers or flags that an entry leaves out become zero
 * or false. A lookup with an unknown number gets the table's first entry, or a shared blank record
 * if the table is empty.
 */
#include "mapview/replay/art_catalogue.h"

#include "mapview/replay/art_index.h"

namespace varnholt {
namespace {

// The right-hand value goes first because PerSide holds the Axis before the Allies.
template <typename Read>
auto ToFacings(const QJsonValue& entry, Read read) {
    return PerSide<decltype(read(entry))>{read(entry["right"]), read(entry["left"])};
}

Facings ToFiles(const ArtIndex& index, const QJsonValue& entry) {
    return ToFacings(entry, [&](const QJsonValue& name) { return index.File(name); });
}

// Anything but the two names tested here, a missing entry included, means a piston engine.
Engine ToEngine(const QJsonValue& name) {
    if (name == "jet") return Engine::Jet;
    return name == "rotor" ? Engine::Rotor : Engine::Piston;
}

LandKind ToLandKind(const QJsonValue& name) {
    // In the order of LandKind.
    const QStringList names{"squad", "gun", "tank", "carrier", "truck", "horses", "launcher", "rockets"};
    // An unknown name gives -1, which is raised to 0 and so reads as Squad; "tank" gives 2, which
    // is LandKind::Tank. A new kind must take the same place in both lists.
    return static_cast<LandKind>(std::max<qsizetype>(names.indexOf(name.toString()), 0));
}

ShipArt ToShip(const ArtIndex& index, const QJsonValue& entry) {
    const auto toTurret = [&](const QJsonValue& turret) {
        // One JSON object serves twice: its file and size make the drawing, its right and left the
        // position for each side.
        return TurretArt{index.ToDrawing(turret), ToFacings(turret, ToPoint)};
    };
    return {.File = ToFiles(index, entry),
            .Size = ToSize(entry["size"]),
            .Waterline = entry["waterline"].toDouble(),
            .Bow = ToPoint(entry["bow"]),
            .Stern = ToPoint(entry["stern"]),
            .Funnel = ToPoint(entry["funnel"]),
            .Guns = ToList(entry["guns"], ToPoint),
            .Turrets = ToList(entry["turrets"], toTurret)};
}

LandArt ToLand(const ArtIndex& index, const QJsonValue& entry) {
    const auto toPose = [&](const QJsonValue& pose) {
        return LandPose{index.ToDrawing(pose), index.ToDrawing(pose["wreck"]), ToPoint(pose["muzzle"]),
                        ToPoint(pose["tail"])};
    };
    return {entry["name"].toString(), ToLandKind(entry["kind"]), index.File(entry["portrait"]),
            ToFacings(entry, toPose)};
}

template <typename T>
const T& FindOrFirst(const std::map<int, T>& pictures, int index) {
    static const T NOTHING{};
    if (pictures.empty()) return NOTHING;
    const auto found = pictures.find(index);
    return (found != pictures.end() ? found : pictures.begin())->second;
}

}  // namespace

AircraftArt ToAircraftArt(const ArtIndex& index, const QJsonValue& entry) {
    const auto toRotor = [&](const QJsonValue& rotor) {
        return RotorArt{index.File(rotor["file"]), ToPoint(rotor["at"]), rotor["diameter"].toDouble(),
                        rotor["squash"].toDouble()};
    };
    // File answers a missing name with the bare folder path, which is not empty. Picture tells by
    // isEmpty whether there is a camouflage, so a missing one has to become an empty string here.
    const auto toVariant = [&](const QJsonValue& name) { return index.HasFile(name) ? index.File(name) : QString{}; };
    return {.File = ToFiles(index, entry),
            .Desert = ToFacings(entry["desert"], toVariant),
            .Size = ToSize(entry["size"]),
            .Nose = ToPoint(entry["nose"]),
            .Exhaust = ToPoint(entry["exhaust"]),
            .Power = ToEngine(entry["engine"]),
            .Upright = entry["upright"].toBool(),
            .Rotors = ToList(entry["rotors"], toRotor)};
}

const QString& AircraftArt::Picture(Side facing, const Location* base) const {
    // A null base counts as lying outside the desert.
    const bool inDesert = base != nullptr && base->RegionType == REGION_DESERT;
    return inDesert && !Desert[facing].isEmpty() ? Desert[facing] : File[facing];
}

ArtCatalogue::ArtCatalogue() {
    ReadAircraft();
    ReadShips();
    ReadLand();
    ReadDivisions();
}

const AircraftArt& ArtCatalogue::Aircraft(int row) const {
    return EntryOrFirst(aircraft_, row);
}

const ShipArt& ArtCatalogue::Ship(int row) const {
    return EntryOrFirst(ships_, row);
}

const LandArt& ArtCatalogue::Land(int index) const {
    return FindOrFirst(land_, index);
}

const QString& ArtCatalogue::DivisionPicture(int index) const {
    return FindOrFirst(divisions_, index);
}

void ArtCatalogue::ReadAircraft() {
    const ArtIndex index{"aircraft"};
    // A row's position in the list is the number that Aircraft takes, so rows must keep their
    // order. Rows refer to pictures by name, and several may share one.
    aircraft_ = ToList(index["rows"], [&](const QJsonValue& row) {
        return ToAircraftArt(index, index["pictures"][row["picture"].toString()]);
    });
}

void ArtCatalogue::ReadShips() {
    const ArtIndex index{"ships"};
    // Props and sink masks are listed as bare names, whereas a row is an object that holds its
    // name under "picture".
    const auto named = [&](const QJsonValue& name) { return ToShip(index, index["pictures"][name.toString()]); };
    const auto props = [&](const char* list) { return ToList(index["props"][list], named); };
    ships_ = ToList(index["rows"], [&](const QJsonValue& row) { return named(row["picture"]); });
    LandingCraft = {props("axis_landing"), props("allied_landing")};
    Merchants = {props("axis_shipping"), props("allied_shipping")};
    SinkMasks = ToList(index["sink_masks"], [&](const QJsonValue& name) { return index.File(name); });
}

void ArtCatalogue::ReadLand() {
    const ArtIndex index{"land"};
    // Entries with the same index overwrite one another and the last one stays; an entry without
    // an index goes to 0.
    for (const QJsonValue entry : index["templates"].toArray()) land_[entry["index"].toInt()] = ToLand(index, entry);
    const auto toWork = [&](const QJsonValue& pose) {
        return FieldWorkArt{index.ToDrawing(pose), pose["inFront"].toBool()};
    };
    FieldWorks = ToList(index["entrenchments"], [&](const QJsonValue& entry) { return ToFacings(entry, toWork); });
}

void ArtCatalogue::ReadDivisions() {
    const ArtIndex index{"divisions"};
    for (const QJsonValue entry : index["pictures"].toArray()) {
        divisions_[entry["index"].toInt()] = index.File(entry["file"]);
    }
}

const ArtCatalogue& Art() {
    // Built during the first call, which therefore bears the cost of reading all four indexes.
    static const ArtCatalogue catalogue;
    return catalogue;
}

}  // namespace varnholt
