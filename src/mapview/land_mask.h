#pragma once

#include <QImage>
#include <QLineF>
#include <algorithm>
#include <memory>
#include <vector>

#include "base/numbers.h"

namespace varnholt {

// Tells land from sea, and one island from another, so that what belongs on the ground can stop at the coast.
// Positions are in map units.
class LandMask {
public:
    static constexpr int SEA = -1;
    static constexpr int ANY_LAND = -2;

    // That of the base maps.
    LandMask();
    // The picture covers the area, north up, and is white on land.
    LandMask(const QImage& picture, QRectF area);

    // Clears the sea out of an image that covers `shown`, north up.
    void ClearSea(QImage& image, const QRectF& shown) const;
    // The pieces of the line that lie on land, or on the one land mass, in its direction.
    std::vector<QLineF> Ashore(const QLineF& line, int landmass = ANY_LAND) const;

    // Ground joined by land has one number, from 0 up; `SEA` at sea and off the picture.
    int LandmassAt(QPointF position) const;
    // Those at the centres of the cells of a grid over the area, north up, row by row.
    std::vector<int> LandmassesOver(const QRectF& area, QSize grid) const;
    // A harbour's marker may stand just offshore: that of the nearest land within reach, if there is none here.
    int LandmassNear(QPointF position, double reach) const;

private:
    bool IsLand(QPointF position) const { return LandmassAt(position) != SEA; }
    QPoint PixelOf(QPointF position) const;

    QImage land_;
    QTransform toPixels_;
    // Row by row, as the picture. Shared, as the copies of a mask never change.
    std::shared_ptr<const std::vector<int>> landmasses_;
};

// The cells of a grid that touch by a side and have the same value, of 0 or more, make one patch.
struct Patches {
    // Of each cell row by row, counted from 0 in the order in which the patches begin; -1 where the value is below 0.
    std::vector<int> Numbers;
    int Count = 0;
};

// `valueAt(x, y)` gives the value of a cell. Worked out along the rows, a stretch of one value at a time, each joined
// to those of its value that it touches in the row above, so that a large grid costs little.
Patches NumberPatches(QSize grid, const auto& valueAt) {
    struct Stretch {
        int Row;
        int Left;
        int End;
        int Value;
    };
    std::vector<Stretch> stretches;
    std::vector<int> joinedTo;  // Leads, through lower numbers, to the first stretch of its patch.
    const auto first = [&](int stretch) {
        while (joinedTo[stretch] != stretch) stretch = joinedTo[stretch] = joinedTo[joinedTo[stretch]];
        return stretch;
    };
    int above = 0;
    int aboveEnd = 0;
    for (int y = 0; y < grid.height(); ++y) {
        const int rowStart = Count(stretches);
        for (int x = 0; x < grid.width();) {
            const int value = valueAt(x, y);
            const int left = x++;
            while (x < grid.width() && valueAt(x, y) == value) ++x;
            if (value < 0) continue;
            const int stretch = Count(stretches);
            stretches.push_back({y, left, x, value});
            joinedTo.push_back(stretch);
            while (above < aboveEnd && stretches[above].End <= left) ++above;
            for (int touching = above; touching < aboveEnd && stretches[touching].Left < x; ++touching) {
                if (stretches[touching].Value != value) continue;
                const int one = first(touching);
                const int other = first(stretch);
                joinedTo[std::max(one, other)] = std::min(one, other);
            }
        }
        above = rowStart;
        aboveEnd = Count(stretches);
    }

    Patches patches{std::vector<int>(static_cast<std::size_t>(grid.width()) * grid.height(), -1)};
    std::vector<int> numbers(stretches.size());
    for (int stretch = 0; stretch < Count(stretches); ++stretch) {
        const int lead = first(stretch);
        numbers[stretch] = lead == stretch ? patches.Count++ : numbers[lead];
        const Stretch& at = stretches[stretch];
        std::fill_n(patches.Numbers.begin() + static_cast<std::ptrdiff_t>(at.Row) * grid.width() + at.Left,
                    at.End - at.Left, numbers[stretch]);
    }
    return patches;
}

// From map units to the pixels of an image that covers the area, north up.
QTransform ToImage(const QRectF& area, QSize pixels);

}  // namespace varnholt
