/*
 * Draws the map's background from picture tiles stored at several levels of detail. The index in
 * the folder gives the area covered and the size of each level's grid; painting turns the visible
 * part of the canvas back into map units, picks a level and draws the tiles over it, with coarser
 * ones standing in for files that do not exist.
 */
#include "mapview/base_map.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include "base/numbers.h"
#include "platform/asset_index.h"
#include "platform/folders.h"
#include "platform/scene/canvas.h"

namespace varnholt {
namespace {

// A tile enlarged this little looks as sharp as the next level, which has four times as many to read.
constexpr double MAX_ENLARGEMENT = 1.15;

}  // namespace

BaseMap::BaseMap(QString folder) : folder_{std::move(folder)} {
    const QJsonObject index = ReadAssetIndex(folder_);
    // The map's y runs upwards, so `area_.bottom()` is the northern edge.
    area_.setCoords(index["Left"].toDouble(), index["Bottom"].toDouble(), index["Right"].toDouble(),
                    index["Top"].toDouble());
    tilePixels_ = index["TileSize"].toDouble();
    for (const QJsonValue level : index["Levels"].toArray()) {
        levels_.push_back({level["PixelsPerUnit"].toDouble(), level["Columns"].toInt(), level["Rows"].toInt()});
    }
}

QRectF BaseMap::Bounds(const Placement& place) const {
    return levels_.empty() ? QRectF{} : place.ToPixels.mapRect(area_);
}

void BaseMap::Paint(Canvas& canvas, const Placement& place) {
    const QRectF visible = place.ToPixels.inverted().mapRect(canvas.Area());
    // The density is included so that the level suits the real pixels of the screen.
    for (const Tile tile : TilesOver(visible, LevelFor(ScaleX(place.ToPixels) * canvas.Density()))) {
        const double side = TileUnits(tile.Level);
        const QPointF centre{area_.left() + (tile.Column + 0.5) * side, area_.bottom() - (tile.Row + 0.5) * side};
        // Stretches a unit square to the tile's size and centre in map units, before `ToPixels` is
        // applied.
        const QTransform frame{side, 0, 0, side, centre.x(), centre.y()};
        canvas.DrawPicture(FileOf(tile), PictureCache::WHITE, frame * place.ToPixels, false);
    }
}

int BaseMap::LevelFor(double pixelsPerUnit) const {
    // With levels of 1, 2 and 4 pixels per unit, a wish for 2.2 stays at the second, as 2 * 1.15 =
    // 2.3 is enough; 2.4 goes on to the third.
    int level = 0;
    while (level + 1 < Count(levels_) && levels_[level].PixelsPerUnit * MAX_ENLARGEMENT < pixelsPerUnit) ++level;
    return level;
}

QString BaseMap::FileOf(Tile tile) const {
    return QString{"%1/%2/%3_%4.jpg"}.arg(folder_).arg(tile.Level).arg(tile.Column).arg(tile.Row);
}

bool BaseMap::Exists(Tile tile) {
    const QString file = FileOf(tile);
    // Missing files are remembered as well, so the disk is asked once for each.
    if (!exists_.contains(file)) exists_[file] = QFile::exists(AssetPath(file));
    return exists_[file];
}

std::set<BaseMap::Tile> BaseMap::TilesOver(const QRectF& area, int level) {
    // Rows count from the north, which a rectangle with y up calls its bottom.
    const auto column = [&](double x) { return FloorToInt((x - area_.left()) / TileUnits(level)); };
    const auto row = [&](double y) { return FloorToInt((area_.bottom() - y) / TileUnits(level)); };
    // Cut to the level's grid, so a view beyond the map's edge yields no tiles there.
    const QRect cells =
        QRect{QPoint{column(area.left()), row(area.bottom())}, QPoint{column(area.right()), row(area.top())}} &
        QRect{0, 0, levels_[level].Columns, levels_[level].Rows};

    std::set<Tile> tiles;
    for (int y = cells.top(); y <= cells.bottom(); ++y) {
        for (int x = cells.left(); x <= cells.right(); ++x) {
            Tile tile{level, x, y};
            while (tile.Level > 0 && !Exists(tile)) tile = {tile.Level - 1, tile.Column / 2, tile.Row / 2};
            // Neighbours that lack a file can share one coarser tile, which the set keeps once:
            // tile 5, 3 becomes 2, 1 a level down, and so does 4, 2.
            tiles.insert(tile);
        }
    }
    return tiles;
}

}  // namespace varnholt
