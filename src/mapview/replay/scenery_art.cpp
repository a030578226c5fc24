/*
 * Loads the index of backdrops and that of effects into one shared object, in which the replay
 * looks up its art by number or name. Scenery builds the object on the first call, and the
 * constructor reads both indexes in full, so later lookups only search what is in memory. A name
 * that is not found gives an empty entry rather than an error.
 */
#include "mapview/replay/scenery_art.h"

#include <QFileInfo>

#include "mapview/replay/art_index.h"
#include "platform/folders.h"

namespace varnholt {
namespace {

GroundPlan ToGroundPlan(const ArtIndex& index) {
    // Each pair lists the Axis first. The lengths of the two ship lists also set how many ship
    // slots the script has for each side.
    return {.Size = ToSize(index["size"]),
            .CombatAxis = ToPoint(index["combatAxis"]),
            .ForcePosition = {ToPoint(index["axisForce"]), ToPoint(index["alliedForce"])},
            .Landing = {ToPoint(index["axisLanding"]), ToPoint(index["alliedLanding"])},
            .ShipPosition = {ToList(index["axisShips"], ToPoint), ToList(index["alliedShips"], ToPoint)},
            .CameraPosition = ToList(index["cameraStations"], ToPoint),
            .CameraHalfWidth =
                ToList(index["cameraHalfShortSide"], [](const QJsonValue& half) { return half.toDouble(); })};
}

AnimationArt ToAnimation(const ArtIndex& index, const QJsonValue& entry) {
    AnimationArt animation{.Size = ToSize(entry["size"]),
                           .Seconds = static_cast<float>(entry["seconds"].toDouble()),
                           .Loops = entry["loops"].toBool()};
    // If File gives "smoke" and frames is 3, the list is smoke_0.svg, smoke_1.svg and smoke_2.svg,
    // so the numbers of the files must start at 0 and have no gaps.
    for (int frame = 0; frame < entry["frames"].toInt(); ++frame) {
        animation.Frames.push_back(QString{"%1_%2.svg"}.arg(index.File(entry["name"])).arg(frame));
    }
    return animation;
}

Motion ToMotion(const QJsonValue& name) {
    if (name == "guided") return Motion::Guided;
    // A missing or unknown name counts as falling.
    return name == "flies" ? Motion::Flies : Motion::Falls;
}

template <typename T>
const T& FindOrNothing(const std::map<QString, T>& entries, const QString& name) {
    // One for each T, and static so that the reference stays valid after the return.
    static const T NOTHING{};
    const auto found = entries.find(name);
    return found != entries.end() ? found->second : NOTHING;
}

}  // namespace

// For a/b.svg this reads a/previews/b. baseName stops at the first dot, so the names in a folder
// must differ before it.
QImage PreviewOf(const QString& picture) {
    const QFileInfo file{AssetPath(picture)};
    // Qt finds the ending: JPEG for the ground, and PNG for a shore, through which the ground shows.
    return QImage{file.path() + "/previews/" + file.baseName()};
}

SceneryArt::SceneryArt() {
    ReadBackdrops();
    ReadEffects();
}

const BackdropArt& SceneryArt::Backdrop(int terrainImageIndex) const {
    return EntryOrFirst(Backdrops, terrainImageIndex);
}

const MunitionArt& SceneryArt::MunitionEffect(int effectIndex) const {
    return EntryOrFirst(MunitionEffects, effectIndex);
}

const Drawing& SceneryArt::Picture(const QString& name) const {
    return FindOrNothing(pictures_, name);
}

const AnimationArt& SceneryArt::Animation(const QString& name) const {
    return FindOrNothing(animations_, name);
}

void SceneryArt::ReadBackdrops() {
    const ArtIndex index{"backdrops"};
    Plan = ToGroundPlan(index);
    Shore = index.File(index["shore"]["regular"]);
    SnowShore = index.File(index["shore"]["snow"]);
    Backdrops = ToList(index["backdrops"], [&](const QJsonValue& entry) {
        return BackdropArt{index.File(entry["regular"]), index.File(entry["damaged"]), index.File(entry["snow"]),
                           index.File(entry["snowDamaged"]), entry["hasSea"].toBool()};
    });
}

void SceneryArt::ReadEffects() {
    const ArtIndex index{"effects"};
    for (const QJsonValue entry : index["sprites"].toArray())
        pictures_[entry["name"].toString()] = index.ToDrawing(entry);
    for (const QJsonValue entry : index["animations"].toArray()) {
        animations_[entry["name"].toString()] = ToAnimation(index, entry);
    }
    // The sprites must be read by now: Picture looks in pictures_, and a name not yet there would
    // leave the munition with nothing to draw. An entry without perSecond, speed or impactScale
    // gets 1, but one without rails gets 0.
    MunitionEffects = ToList(index["munitions"], [&](const QJsonValue& entry) {
        return MunitionArt{.Picture = Picture(entry["picture"].toString()),
                           .Trail = entry["trail"].toString(),
                           .Moves = ToMotion(entry["motion"]),
                           .GuidanceType = static_cast<Guidance>(entry["guidance"].toInt()),
                           .Rails = entry["rails"].toInt(),
                           .PerSecond = static_cast<float>(entry["perSecond"].toDouble(1)),
                           .Speed = entry["speed"].toDouble(1),
                           .Impact = entry["impact"].toString(),
                           .ImpactScale = entry["impactScale"].toDouble(1)};
    });
}

const SceneryArt& Scenery() {
    // Nothing that the constructor runs may call Scenery, since entering the initialisation of a
    // static again is undefined behaviour.
    static const SceneryArt scenery;
    return scenery;
}

}  // namespace varnholt
