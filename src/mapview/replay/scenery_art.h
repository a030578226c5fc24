#pragma once

#include <QImage>
#include <array>

#include "mapview/replay/art_catalogue.h"

// The backdrops of the battle replay, the ground plan that they share, and the pictures of its effects.
namespace varnholt {

struct BackdropArt {
    QString Regular;
    QString Damaged;
    QString Snow;
    QString SnowDamaged;
    bool HasSea = false;
};

// The small raster copy of a backdrop or a shore; null if it cannot be read.
QImage PreviewOf(const QString& picture);

struct GroundPlan {
    QSizeF Size;
    QPointF CombatAxis;  // From the Axis forces towards the Allied ones, along the coast.
    PerSide<QPointF> ForcePosition;
    PerSide<QPointF> Landing;
    PerSide<std::vector<QPointF>> ShipPosition;
    std::vector<QPointF> CameraPosition;  // By scene.
    std::vector<double> CameraHalfWidth;

    // Across the combat axis, away from the sea.
    QPointF Inland() const { return {-CombatAxis.y(), CombatAxis.x()}; }
};

struct AnimationArt {
    std::vector<QString> Frames;
    QSizeF Size;
    float Seconds = 1;
    bool Loops = false;
};

enum class Motion { Falls, Flies, Guided };

// What a munition is aimed at.
enum class Guidance { Unaimed = 0, LandUnits = 1, Aircraft = 2, SurfaceShips = 3, Submarines = 5 };

struct MunitionArt {
    Drawing Picture;
    QString Trail;  // The name of the puff that it leaves behind, if any.
    Motion Moves = Motion::Falls;
    Guidance GuidanceType = Guidance::Unaimed;
    int Rails = 1;
    float PerSecond = 1;  // From each rail.
    double Speed = 1;
    QString Impact;  // The name of an animation.
    double ImpactScale = 1;
};

class SceneryArt {
public:
    SceneryArt();

    // An unknown number gives the first entry, and an unknown name nothing to draw.
    const BackdropArt& Backdrop(int terrainImageIndex) const;
    const MunitionArt& MunitionEffect(int effectIndex) const;
    const Drawing& Picture(const QString& name) const;
    const AnimationArt& Animation(const QString& name) const;

    GroundPlan Plan;
    std::vector<BackdropArt> Backdrops;
    std::vector<MunitionArt> MunitionEffects;
    // Laid over an inland backdrop when ships take part all the same.
    QString Shore;
    QString SnowShore;

private:
    void ReadBackdrops();
    void ReadEffects();

    std::map<QString, Drawing> pictures_;
    std::map<QString, AnimationArt> animations_;
};

// Constant, and read when it is first asked for.
const SceneryArt& Scenery();

}  // namespace varnholt
