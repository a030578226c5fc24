#pragma once

#include <QImage>
#include <QLineF>
#include <memory>
#include <span>
#include <vector>

namespace varnholt {

// The ground that the base maps and their land picture cover, in map units with y up.
constexpr QRectF BASE_MAP_AREA{-80, -80, 160, 160};

// A stretch of one row of a grid, from the cell `Left` up to the cell `End`, all of one value.
struct Run {
    int Left;
    int End;
    int Value;
};

// The stretches of a grid that hold a value, row by row and from left to right. A cell in none holds `NONE`. Land
// comes in long stretches, so a large picture takes little room this way.
class RowRuns {
public:
    static constexpr int NONE = -1;

    // Rows are added in order, each with its runs from left to right.
    void AddRow() { starts_.push_back(static_cast<int>(runs_.size())); }
    // To the last row. One that touches the run before it with the same value lengthens it.
    void Add(Run run);

    int Rows() const { return static_cast<int>(starts_.size()); }
    int Size() const { return static_cast<int>(runs_.size()); }
    // The number of the first run of the row; those of a row follow each other.
    int First(int row) const { return starts_[row]; }
    int End(int row) const { return row + 1 < Rows() ? starts_[row + 1] : Size(); }
    std::span<const Run> Row(int row) const { return {runs_.data() + First(row), runs_.data() + End(row)}; }
    const Run& operator[](int run) const { return runs_[run]; }
    Run& operator[](int run) { return runs_[run]; }
    // The number of the run that covers the cell, or `NONE`.
    int RunAt(QPoint cell) const;
    int ValueAt(QPoint cell) const {
        const int run = RunAt(cell);
        return run == NONE ? NONE : runs_[run].Value;
    }

private:
    std::vector<Run> runs_;
    std::vector<int> starts_;
};

// Runs that touch by a side, in one row or in the rows above and below, and that have the same value make one patch.
struct Patches {
    // Of each run, counted from 0 in the order of their first runs.
    std::vector<int> Numbers;
    int Count = 0;
};
Patches JoinRuns(const RowRuns& runs);

// Tells land from sea, and one island from another, so that what belongs on the ground can stop at the coast.
// Positions are in map units.
class LandMask {
public:
    static constexpr int SEA = RowRuns::NONE;
    static constexpr int ANY_LAND = -2;

    // That of the base maps, read and surveyed once for every map of the program, beside the window's thread. The
    // first map waits for it.
    static LandMask OfBaseMaps();
    // Begins that beside the window's thread, so that the first map need not wait as long.
    static void SurveyBaseMapsAhead();
    // The picture covers the area, north up, and is white on land.
    LandMask(const QImage& picture, QRectF area);

    // Clears the sea out of an image that covers `shown`, north up.
    void ClearSea(QImage& image, const QRectF& shown) const;
    // The pieces of the line that lie on land, or on the one land mass, in its direction.
    std::vector<QLineF> Ashore(const QLineF& line, int landmass = ANY_LAND) const;

    // Ground joined by land has one number, from 0 up; `SEA` at sea and off the picture.
    int LandmassAt(QPointF position) const;
    // Those at the centres of the cells of a grid over the area, north up, row by row.
    RowRuns LandmassesOver(const QRectF& area, QSize grid) const;
    // A harbour's marker may stand just offshore: that of the nearest land within reach, if there is none here.
    int LandmassNear(QPointF position, double reach) const;

private:
    QPoint PixelOf(QPointF position) const;

    QImage land_;
    QTransform toPixels_;
    // Shared, as the copies of a mask never change.
    std::shared_ptr<const RowRuns> landmasses_;
};

// From map units to the pixels of an image that covers the area, north up.
QTransform ToImage(const QRectF& area, QSize pixels);

}  // namespace varnholt
