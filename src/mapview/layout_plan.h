#pragma once

#include <QLineF>
#include <QMarginsF>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

// What the map's layout of names and counters takes and gives: plain numbers, so that it can be tried on a handful of
// made-up places as well as on a campaign. Lengths are in interface units, with y up.
namespace varnholt {

// Where the parts of a marker go at the present zoom, from its place.
struct MarkerLayout {
    double IconScale = 1;  // 0 where the icon is not drawn.
    double ForcesScale = 1;
    double NameScale = 1;
    QRectF Forces;  // Null when there is no room.
    QRectF Name;
    // A name or a row of counters set off from a crowded place shows a thin line to it, as on a printed map.
    bool NameLed = false;
    bool ForcesLed = false;
    // The row found no spot clear of other counters: it stands against them, or lies over some.
    bool ForcesAmongCounters = false;

    bool operator==(const MarkerLayout&) const = default;
};

// As the places draw apart between two layouts, their parts move with them, keeping their size.
MarkerLayout Stretched(MarkerLayout layout, double stretch);

// The scales at which a name is drawn, from the largest.
constexpr std::array NAME_DRAWN_SCALES{1.0, 0.85, 0.75};

// A name's box at full scale, and what of it is painted.
struct NameShape {
    QSizeF Size;  // Empty where no name is shown.
    // The margin between the box and the painted letters on each side, and how far below its letters a name's
    // descenders and their outline may be painted, at full scale: the name's shape where nothing more is known of it,
    // as of a made-up place.
    QSizeF Margin;
    double Descent = 0;
    // At each of the scales that a name is drawn at, from its box's middle: its letters as the screen paints them,
    // with their outline, above the line that they stand on, and how far its descenders reach below them. The screen
    // paints the letters at a whole number of pixels, and their outline a pixel or two wide, however small they are,
    // so that a name drawn smaller is not quite so much narrower. Null where not known.
    std::array<QRectF, NAME_DRAWN_SCALES.size()> Painted;
    std::array<double, NAME_DRAWN_SCALES.size()> PaintedDescent{};

    bool operator==(const NameShape&) const = default;

    QRectF Letters(const QRectF& box, double scale) const {
        if (const QRectF* painted = PaintedAt(scale)) return painted->translated(box.center());
        return box.adjusted(Margin.width() * scale, Margin.height() * scale, -Margin.width() * scale,
                            -Margin.height() * scale);
    }
    double DescentAt(double scale) const {
        const QRectF* painted = PaintedAt(scale);
        return painted ? PaintedDescent[size_t(painted - Painted.data())] : Descent * scale;
    }

private:
    const QRectF* PaintedAt(double scale) const {
        for (size_t i = 0; i < Painted.size(); ++i)
            if (NAME_DRAWN_SCALES[i] == scale && !Painted[i].isNull()) return &Painted[i];
        return nullptr;
    }
};

// The scales at which a row of counters is drawn, the largest first: any smaller, and its size marks could not be
// read.
constexpr std::array ROW_DRAWN_SCALES{1.35, 1.15, 0.95, 0.8};

// A row of counters' box at full scale, from the supply badges below the counters to the top of the size marks'
// letters above them.
struct RowShape {
    QSizeF Size;  // Empty where the place shows no row.
    // How far what is painted reaches beyond the box's lower and upper edges, at full scale; less than 0 where it
    // stays within: the row's shape where nothing more is known of it, as of a made-up place.
    double InkBelow = 0;
    double InkAbove = 0;
    // At each of the scales that a row is drawn at, how far the size marks' letters reach above the box, as the screen
    // paints them: at a whole number of pixels, with an outline a pixel or two wide however small they are, so that
    // the marks of a row drawn smaller are not quite so much shorter. Not known where the row shows no marks.
    std::array<std::optional<double>, ROW_DRAWN_SCALES.size()> PaintedAbove;
    // From the box in to the counters themselves: the marks reaching out at either end, the badges below.
    double CountersLeft = 0;
    double CountersRight = 0;
    double CountersBelow = 0;

    bool operator==(const RowShape&) const = default;

    QRectF Ink(const QRectF& box, double scale) const { return box.adjusted(0, -InkBelow * scale, 0, AboveAt(scale)); }
    QRectF Counters(const QRectF& box, double scale) const {
        return box.adjusted(CountersLeft * scale, CountersBelow * scale, -CountersRight * scale, 0);
    }

private:
    double AboveAt(double scale) const {
        for (size_t i = 0; i < PaintedAbove.size(); ++i)
            if (ROW_DRAWN_SCALES[i] == scale && PaintedAbove[i]) return *PaintedAbove[i];
        return InkAbove * scale;
    }
};

// An icon as the screen paints it: its picture on a square of a whole number of pixels, the size rounded and at least
// one, where its paint covers every pixel that its rim reaches into, however little.
struct IconShape {
    // Across the picture's square, where its paint starts and ends, as shares of the square's side.
    double InkFrom = 0;
    double InkTo = 1;
    // The screen's pixels to a unit; 0 where not known, as of a made-up place, whose rim is its diameter's.
    double PixelsPerUnit = 0;

    bool operator==(const IconShape&) const = default;

    // How far its rim reaches from its middle, where its square is `diameter` across.
    double RadiusAt(double diameter) const {
        if (PixelsPerUnit <= 0 || diameter <= 0) return diameter / 2;
        const double square = std::max(1.0, std::round(diameter * PixelsPerUnit));
        return (std::ceil(square * InkTo) - std::floor(square * InkFrom)) / 2 / PixelsPerUnit;
    }
};

// What decides how badly the player needs a place's parts on the map.
struct PlaceRank {
    bool Selected = false;
    bool Ordered = false;    // An order on the map leaves from it or goes to it.
    bool Mandatory = false;  // One of the first few places that a side must take.
    bool Objective = false;  // A side must take it or may choose it.
    bool Major = false;      // A great city, or a large port or supply base.
    int Prominence = 0;      // The larger the place, the higher.
    int Men = 0;
    bool AtFront = false;  // Next to a place that the enemy holds.
    bool KnownForces = false;

    bool operator==(const PlaceRank&) const = default;
};

struct PlaceToLay {
    QPointF Position;         // In map units.
    double IconDiameter = 0;  // At full scale.
    IconShape IconInk;        // What of its icon is painted.
    NameShape Name;
    RowShape Row;
    PlaceRank Rank;
    // Where its parts stood about its icon when the map was last laid out, at whatever zoom: the side of its icon on
    // which the eye saw each of them is the one that it keeps.
    MarkerLayout Last;

    bool operator==(const PlaceToLay&) const = default;
};

struct LayoutRequest {
    std::vector<PlaceToLay> Places;
    std::vector<QLineF> Arrows;  // In map units.
    // Interface units to one map unit. The places stand as far apart as at `Spread`; the icons' size, and which parts
    // are shown, are those of the zoom's step at `DetailSpread`.
    double Spread = 1;
    double DetailSpread = 1;
    bool ShowNames = true;
    // Of one army counter: places closer together than this crowd.
    double CounterWidth = 26;
    // The screen's pixels to a unit, by which what is painted is measured to the pixel.
    double PixelsPerUnit = 1;

    // The same request is always laid out the same.
    bool operator==(const LayoutRequest&) const = default;
};

// Where a layout judges its parts' spots against the icons: one that the window waits for, on every free thread as well
// as its own; one made ahead, beside the window's thread, on its own alone, so that it leaves the others to the window.
enum class Judging { ON_FREE_THREADS, ON_ITS_THREAD };

struct LayoutResult {
    std::vector<MarkerLayout> Layouts;  // One a place, in the order of the request.
    // How far the view may zoom in, as a factor of the spread, before a row that must be drawn, and was left out for
    // a crowd, would stand clear: the map must be laid out anew from there. Infinite where there is none.
    double HoldsUntil = 0;
};

}  // namespace varnholt
