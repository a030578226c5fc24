#pragma once

#include <QHash>
#include <compare>
#include <set>

#include "platform/scene/node.h"

namespace varnholt {

// The ground and the sea: a pyramid of tiles, of which only those in view are read, at the level that suits the zoom.
class BaseMap : public Node {
public:
    // The folder is relative to the assets.
    explicit BaseMap(QString folder);

protected:
    QRectF Bounds(const Placement& place) const override;
    void Paint(Canvas& canvas, const Placement& place) override;

private:
    struct Level {
        double PixelsPerUnit;
        int Columns;
        int Rows;
    };
    struct Tile {
        int Level;
        int Column;
        int Row;

        auto operator<=>(const Tile&) const = default;
    };

    int LevelFor(double pixelsPerUnit) const;
    double TileUnits(int level) const { return tilePixels_ / levels_[level].PixelsPerUnit; }
    QString FileOf(Tile tile) const;
    bool Exists(Tile tile);
    // Coarsest first, so that finer tiles cover their parents.
    std::set<Tile> TilesOver(const QRectF& area, int level);

    QString folder_;
    QRectF area_;
    double tilePixels_ = 0;
    std::vector<Level> levels_;
    QHash<QString, bool> exists_;
};

}  // namespace varnholt
