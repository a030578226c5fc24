#include <QFile>
#include <QJsonDocument>

#include "base/numbers.h"
#include "data/tables.h"
#include "mapview/replay/art_index.h"
#include "mapview/replay/scenery_art.h"
#include "platform/folders.h"
#include "play/player.h"

namespace varnholt {
namespace {

bool Exists(const QString& file) {
    return file.endsWith(".svg") && QFile::exists(AssetPath(file));
}

bool AllExist(const auto& files) {
    return files.size() > 0 && std::ranges::all_of(files, Exists);
}

bool IsDrawn(const LandArt& art) {
    const auto posed = [](const LandPose& pose) { return Exists(pose.Picture.File) && Exists(pose.Wreck.File); };
    return Exists(art.Portrait) && std::ranges::all_of(art.Pose, posed);
}

TEST(ReplayArt, EveryTableRowHasItsPicture) {
    ASSERT_EQ(Art().AircraftCount(), Count(AircraftTable()));
    for (const auto& type : AircraftTable()) {
        const AircraftArt& art = Art().Aircraft(type.DictionaryIndex);
        EXPECT_TRUE(AllExist(art.File)) << type.Name;
        // A desert camouflage is optional, but one that is named must be there.
        for (const QString& desert : art.Desert) EXPECT_TRUE(desert.isEmpty() || Exists(desert)) << type.Name;
    }
    ASSERT_EQ(Art().ShipCount(), Count(WarshipTable()));
    for (const auto& type : WarshipTable()) EXPECT_TRUE(AllExist(Art().Ship(type.DictionaryIndex).File)) << type.Name;
    for (const VehicleType& type : VehicleTable()) {
        EXPECT_TRUE(Art().HasLand(type.ActionDisplayIndex) && IsDrawn(Art().Land(type.ActionDisplayIndex)))
            << type.Name;
    }
    for (const DivisionType& type : DivisionTable()) {
        for (const int index : {type.ImageIndex, type.ImageIndex60s, type.ImageIndex70s}) {
            EXPECT_TRUE(Art().HasDivisionPicture(index) && Exists(Art().DivisionPicture(index))) << type.Name;
        }
    }
    for (const Munition& munition : MunitionTable()) {
        ASSERT_LT(munition.ActionDisplayEffectIndex, Count(Scenery().MunitionEffects)) << munition.Name;
        const MunitionArt& effect = Scenery().MunitionEffect(munition.ActionDisplayEffectIndex);
        EXPECT_TRUE(Exists(effect.Picture.File) && AllExist(Scenery().Animation(effect.Impact).Frames))
            << munition.Name;
    }
}

TEST(ReplayArt, InfantryTransportAndBackdropsHaveTheirPictures) {
    for (const int index : {0, 1, 2, 3, 5, 6, 7, 28, 44, 45, 46, 47, 69, 70}) {
        EXPECT_TRUE(Art().HasLand(index) && IsDrawn(Art().Land(index))) << index;
    }
    EXPECT_EQ(Count(Scenery().Backdrops), 17);
    for (const BackdropArt& art : Scenery().Backdrops) {
        for (const QString& file : {art.Regular, art.Damaged, art.Snow, art.SnowDamaged, Scenery().SnowShore}) {
            EXPECT_TRUE(Exists(file) && !PreviewOf(file).isNull()) << file.toStdString();
        }
    }
}

// Aircraft pictures as an index gives them: with desert camouflage for both facings, for one, and for none.
constexpr const char* CAMOUFLAGE_FIXTURE = R"({
    "sand": {"right": "sand-right.svg", "left": "sand-left.svg",
             "desert": {"right": "sand-desert-right.svg", "left": "sand-desert-left.svg"}},
    "half": {"right": "half-right.svg", "left": "half-left.svg", "desert": {"left": "half-desert-left.svg"}},
    "plain": {"right": "plain-right.svg", "left": "plain-left.svg"}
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
    for (const auto& [picture, facing, base, file] : {
             Case{"sand", AXIS, &desert, "sand-desert-right.svg"},
             {"sand", ALLIED, &desert, "sand-desert-left.svg"},
             {"sand", AXIS, &farmland, "sand-right.svg"},
             {"sand", ALLIED, nullptr, "sand-left.svg"},
             {"half", AXIS, &desert, "half-right.svg"},
             {"half", ALLIED, &desert, "half-desert-left.svg"},
             {"plain", AXIS, &desert, "plain-right.svg"},
             {"plain", ALLIED, &desert, "plain-left.svg"},
         }) {
        EXPECT_EQ(ToAircraftArt(index, pictures[picture]).Picture(facing, base), QString{"art/aircraft/"} + file)
            << picture << " " << ToInt(facing);
    }
}

}  // namespace
}  // namespace varnholt
