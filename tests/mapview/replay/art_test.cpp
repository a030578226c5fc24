/*
 * Holds the art indices and the data tables against the pictures in the assets folder. One test
 * goes from the tables to the art that their indices select, another from each index file to every
 * picture it names, however deeply nested, and a third covers land units and backdrops by number.
 * The last feeds a made-up index to the aircraft art and checks which picture each side gets at
 * desert and other bases.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include "base/numbers.h"
#include "data/tables.h"
#include "mapview/replay/art_index.h"
#include "mapview/replay/scenery_art.h"
#include "platform/asset_index.h"
#include "platform/folders.h"
#include "play/player.h"

namespace varnholt {
namespace {

// The ending is tested first, so an entry left empty counts as missing whatever path it would
// resolve to.
bool Exists(const QString& file) {
    return file.endsWith(".svg") && QFile::exists(AssetPath(file));
}

// all_of holds for an empty list, so the size is asked too: art without a single file must fail.
bool AllExist(const auto& files) {
    return files.size() > 0 && std::ranges::all_of(files, Exists);
}

// Every picture that an index of the art folder names, wherever in it, with the path from the assets folder.
void CollectPictures(const QString& folder, const QJsonValue& value, QStringList& pictures) {
    // Qt gives an empty array or object for a value of another kind, so at most one of the loops
    // runs and the recursion ends at plain values.
    if (value.isString() && value.toString().endsWith(".svg")) pictures << folder + value.toString();
    for (const QJsonValue entry : value.toArray()) CollectPictures(folder, entry, pictures);
    for (const QJsonValue entry : value.toObject()) CollectPictures(folder, entry, pictures);
}

QStringList MissingPictures(const QString& folder, const QJsonObject& index) {
    QStringList pictures;
    CollectPictures("art/" + folder + '/', index, pictures);
    // Takes out those that exist, leaving the missing ones in the order they were found.
    pictures.removeIf(Exists);
    return pictures;
}

// Every pose needs its wreck as well as its picture, since a unit may be shown destroyed in any of
// them.
bool IsDrawn(const LandArt& art) {
    const auto posed = [](const LandPose& pose) { return Exists(pose.Picture.File) && Exists(pose.Wreck.File); };
    return Exists(art.Portrait) && std::ranges::all_of(art.Pose, posed);
}

TEST(ReplayArt, EveryTableRowHasItsPicture) {
    // The counts must agree before the loop looks art up by each row's index; ASSERT ends the test
    // here if they do not.
    ASSERT_EQ(Art().AircraftCount(), Count(AircraftTable()));
    for (const auto& type : AircraftTable()) {
        const AircraftArt& art = Art().Aircraft(type.DictionaryIndex);
        EXPECT_TRUE(AllExist(art.File)) << type.Name;
    }
    ASSERT_EQ(Art().ShipCount(), Count(WarshipTable()));
    for (const auto& type : WarshipTable()) EXPECT_TRUE(AllExist(Art().Ship(type.DictionaryIndex).File)) << type.Name;
    for (const VehicleType& type : VehicleTable()) {
        // HasLand comes first, as && then keeps Land from being asked for an index that has no
        // art.
        EXPECT_TRUE(Art().HasLand(type.ActionDisplayIndex) && IsDrawn(Art().Land(type.ActionDisplayIndex)))
            << type.Name;
    }
    for (const DivisionType& type : DivisionTable()) {
        // A division type has three image indices, and each must lead to a picture, not just the
        // first.
        for (const int index : {type.ImageIndex, type.ImageIndex60s, type.ImageIndex70s}) {
            EXPECT_TRUE(Art().HasDivisionPicture(index) && Exists(Art().DivisionPicture(index))) << type.Name;
        }
    }
    for (const Munition& munition : MunitionTable()) {
        // The effect index is checked against the list before it is used to look up the effect,
        // and a failure stops the test.
        ASSERT_LT(munition.ActionDisplayEffectIndex, Count(Scenery().MunitionEffects)) << munition.Name;
        const MunitionArt& effect = Scenery().MunitionEffect(munition.ActionDisplayEffectIndex);
        EXPECT_TRUE(Exists(effect.Picture.File) && AllExist(Scenery().Animation(effect.Impact).Frames))
            << munition.Name;
    }
}

// A picture that an index names but the folder lacks would be drawn as nothing: a desert camouflage, a rotor or a
// wreck as much as a table row's own picture.
TEST(ReplayArt, NoIndexNamesAMissingPicture) {
    const QDir art{AssetPath("art")};
    // Counts the folders that have an index, as the loop would pass without checking anything if
    // it found none.
    int indices = 0;
    for (const QString& folder : art.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!art.exists(folder + "/index.json")) continue;
        ++indices;
        EXPECT_EQ(MissingPictures(folder, ReadAssetIndex("art/" + folder)), QStringList{}) << folder.toStdString();
    }
    EXPECT_GE(indices, 4) << "aircraft, ships, land units and divisions";

    // Shows that the search can fail: both silver pictures are in the folder, so only the sand
    // one, a level deeper under "desert", is reported, with its folder put in front.
    const QJsonObject missingDesert = QJsonDocument::fromJson(R"({"pictures": {"mig": {
        "right": "mig15-ussr-silver-right.svg", "left": "mig15-ussr-silver-left.svg",
        "desert": {"right": "mig15-ussr-sand-right.svg"}}}})")
                                          .object();
    EXPECT_EQ(MissingPictures("aircraft", missingDesert), QStringList{"art/aircraft/mig15-ussr-sand-right.svg"});
}

TEST(ReplayArt, InfantryTransportAndBackdropsHaveTheirPictures) {
    for (const int index : {0, 1, 2, 3, 5, 6, 7, 28, 44, 45, 46, 47, 69, 70}) {
        EXPECT_TRUE(Art().HasLand(index) && IsDrawn(Art().Land(index))) << index;
    }
    EXPECT_EQ(Count(Scenery().Backdrops), 17);
    for (const BackdropArt& art : Scenery().Backdrops) {
        for (const QString& file : {art.Regular, art.Damaged, art.Snow, art.SnowDamaged, Scenery().SnowShore}) {
            // A file may exist and still not be readable as a picture, so its preview must not be
            // null either. The snow shore is shared by all the backdrops and is simply checked
            // again with each.
            EXPECT_TRUE(Exists(file) && !PreviewOf(file).isNull()) << file.toStdString();
        }
    }
}

// Aircraft pictures as an index gives them: with desert camouflage for both facings, for one, for none, and named but
// missing. Pictures of the folder stand in for the camouflage.
constexpr const char* CAMOUFLAGE_FIXTURE = R"({
    "sand": {"right": "mig15-ussr-silver-right.svg", "left": "mig15-ussr-silver-left.svg",
             "desert": {"right": "mig15-north-korea-silver-red-right.svg",
                        "left": "mig15-north-korea-silver-red-left.svg"}},
    "half": {"right": "mig15-ussr-silver-right.svg", "left": "mig15-ussr-silver-left.svg",
             "desert": {"left": "mig15-north-korea-silver-red-left.svg"}},
    "plain": {"right": "mig15-ussr-silver-right.svg", "left": "mig15-ussr-silver-left.svg"},
    "lost": {"right": "mig15-ussr-silver-right.svg", "left": "mig15-ussr-silver-left.svg",
             "desert": {"right": "mig15-ussr-sand-right.svg", "left": ""}}
})";

TEST(ReplayArt, DesertBasesShowTheDesertCamouflageThatAPictureHas) {
    const QJsonObject pictures = QJsonDocument::fromJson(CAMOUFLAGE_FIXTURE).object();
    const ArtIndex index{"aircraft"};
    const Location desert{.RegionType = REGION_DESERT};
    const Location farmland;
    struct Case {
        const char* Picture;
        Side Facing;
        const Location* Base;
        const char* File;
    };
    // AXIS takes the right-facing picture and ALLIED the left. Each facing falls back by itself:
    // "half" has desert camouflage for the left alone, so at a desert base ALLIED gets it while
    // AXIS keeps the silver right. "lost" names camouflage that cannot be found and gets silver
    // both ways. A null base counts as no desert.
    for (const auto& [picture, facing, base, file] : {
             // Only the first entry names its type: the list's type is deduced from it, and the
             // bare braces after it follow.
             Case{"sand", AXIS, &desert, "mig15-north-korea-silver-red-right.svg"},
             {"sand", ALLIED, &desert, "mig15-north-korea-silver-red-left.svg"},
             {"sand", AXIS, &farmland, "mig15-ussr-silver-right.svg"},
             {"sand", ALLIED, nullptr, "mig15-ussr-silver-left.svg"},
             {"half", AXIS, &desert, "mig15-ussr-silver-right.svg"},
             {"half", ALLIED, &desert, "mig15-north-korea-silver-red-left.svg"},
             {"plain", AXIS, &desert, "mig15-ussr-silver-right.svg"},
             {"plain", ALLIED, &desert, "mig15-ussr-silver-left.svg"},
             {"lost", AXIS, &desert, "mig15-ussr-silver-right.svg"},
             {"lost", ALLIED, &desert, "mig15-ussr-silver-left.svg"},
         }) {
        EXPECT_EQ(ToAircraftArt(index, pictures[picture]).Picture(facing, base), QString{"art/aircraft/"} + file)
            << picture << " " << ToInt(facing);
    }
}

}  // namespace
}  // namespace varnholt
