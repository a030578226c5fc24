/*
 * Turns a picture of land and sea into runs of land for each row, numbered by land mass, and
 * answers from them what land lies under a position, a line or a grid. The survey first cuts the
 * rows into runs, then `JoinRuns` numbers those that touch. Queries map positions to pixels and
 * look up the runs of that row. The pixels themselves serve afterwards only to clear the sea out
 * of images, as an alpha mask. The survey of the base maps runs once on its own thread, and asking
 * for the mask waits for it.
 */
#include "mapview/land_mask.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <future>
#include <numeric>

#include "base/numbers.h"
#include "platform/folders.h"

namespace varnholt {
namespace {

constexpr double SURVEY_STEP = 0.04;
// A line that crosses an islet or clips a headland would leave a mere blot.
constexpr double SHORTEST_PIECE = 0.2;

// White on land, black at sea, grey at the coast.
bool IsLandPixel(uchar pixel) {
    return pixel > 127;
}

// The first pixel of the row from `x` on that is not of the kind, read eight at a time through the open sea and
// inland, where most of the picture is one or the other.
int EndOfStretch(const uchar* pixels, int x, int width, bool land) {
    // A pixel above 127 is one whose highest bit is set, so one mask tests eight pixels as
    // `IsLandPixel` would. A mixed eight ends the loop, and the loop by single pixels finds the
    // exact end.
    constexpr std::uint64_t HIGH_BITS = 0x8080808080808080;
    const std::uint64_t same = land ? HIGH_BITS : 0;
    while (x + 8 <= width) {
        std::uint64_t eight;
        // Copied, as a row may be entered at any `x` and a direct read of eight bytes could be
        // misaligned.
        std::memcpy(&eight, pixels + x, sizeof eight);
        if ((eight & HIGH_BITS) != same) break;
        x += 8;
    }
    while (x < width && IsLandPixel(pixels[x]) == land) ++x;
    return x;
}

// Land pixels that touch by a side are one land mass; a strait one pixel wide already parts two.
RowRuns SurveyLandmasses(const QImage& land) {
    RowRuns runs;
    const int width = land.width();
    for (int y = 0; y < land.height(); ++y) {
        runs.AddRow();
        const uchar* pixels = land.constScanLine(y);
        for (int x = 0; x < width;) {
            const bool isLand = IsLandPixel(pixels[x]);
            const int left = x++;
            x = EndOfStretch(pixels, x, width, isLand);
            // All land gets the same value for now, so that `JoinRuns` joins by touch alone; sea
            // gets no run and so reads as `NONE`.
            if (isLand) runs.Add({left, x, 0});
        }
    }
    const Patches landmasses = JoinRuns(runs);
    for (int run = 0; run < runs.Size(); ++run) runs[run].Value = landmasses.Numbers[run];
    return runs;
}

}  // namespace

QTransform ToImage(const QRectF& area, QSize pixels) {
    // The shift comes first, then the scaling. With y up, `bottom()` is the northern edge, which
    // goes to pixel row 0: over the base area at 1600 pixels a side, (-80, 80) becomes (0, 0) and
    // (0, 0) becomes (800, 800).
    return QTransform::fromTranslate(-area.left(), -area.bottom()) *
           QTransform::fromScale(pixels.width() / area.width(), -pixels.height() / area.height());
}

void RowRuns::Add(Run run) {
    // Needs a row to have been added. The first test keeps a run from lengthening the last one of
    // the row before.
    if (End(Rows() - 1) > First(Rows() - 1) && runs_.back().End == run.Left && runs_.back().Value == run.Value) {
        runs_.back().End = run.End;
    } else {
        runs_.push_back(run);
    }
}

int RowRuns::RunAt(QPoint cell) const {
    if (cell.y() < 0 || cell.y() >= Rows()) return NONE;
    const std::span<const Run> row = Row(cell.y());
    // The run before the first that starts beyond the cell is the only one that can cover it. With
    // runs 2 to 5 and 8 to 9, cell 5 finds the first, which ends there, and so gives `NONE`.
    const auto after = std::ranges::upper_bound(row, cell.x(), {}, &Run::Left);
    if (after == row.begin() || std::prev(after)->End <= cell.x()) return NONE;
    return First(cell.y()) + static_cast<int>(after - row.begin()) - 1;
}

// Each run is joined to those of its value that it touches in the row above, so a large grid costs little.
Patches JoinRuns(const RowRuns& runs) {
    std::vector<int> joinedTo(runs.Size());  // Leads, through lower numbers, to the first run of its patch.
    std::iota(joinedTo.begin(), joinedTo.end(), 0);
    const auto first = [&](int run) {
        while (joinedTo[run] != run) run = joinedTo[run] = joinedTo[joinedTo[run]];
        return run;
    };
    const auto join = [&](int one, int other) {
        one = first(one);
        other = first(other);
        // The lower number always leads, which the numbering below relies on.
        joinedTo[std::max(one, other)] = std::min(one, other);
    };
    for (int y = 0; y < runs.Rows(); ++y) {
        int above = y > 0 ? runs.First(y - 1) : 0;
        const int aboveEnd = y > 0 ? runs.End(y - 1) : 0;
        for (int run = runs.First(y); run < runs.End(y); ++run) {
            if (run > runs.First(y) && runs[run - 1].End == runs[run].Left && runs[run - 1].Value == runs[run].Value)
                join(run - 1, run);
            while (above < aboveEnd && runs[above].End <= runs[run].Left) ++above;
            // `above` stays put here, as a long run above may touch several runs of this row. Runs
            // that meet only at a corner, such as 3 to 6 over 6 to 9, don't touch.
            for (int touching = above; touching < aboveEnd && runs[touching].Left < runs[run].End; ++touching) {
                if (runs[touching].Value == runs[run].Value) join(touching, run);
            }
        }
    }
    Patches patches{std::vector<int>(runs.Size())};
    for (int run = 0; run < runs.Size(); ++run) {
        const int lead = first(run);
        // A lead comes no later than its run, so its patch already has a number.
        patches.Numbers[run] = lead == run ? patches.Count++ : patches.Numbers[lead];
    }
    return patches;
}

namespace {

const std::shared_future<LandMask>& BaseMapsSurvey() {
    static const std::shared_future<LandMask> SURVEY =
        std::async(std::launch::async, [picture = AssetPath("maps/land.png")] {
            return LandMask{QImage{picture}, BASE_MAP_AREA};
        }).share();
    return SURVEY;
}

}  // namespace

LandMask LandMask::OfBaseMaps() {
    return BaseMapsSurvey().get();
}

void LandMask::SurveyBaseMapsAhead() {
    BaseMapsSurvey();
}

LandMask::LandMask(const QImage& picture, QRectF area)
    : land_{picture.convertToFormat(QImage::Format_Grayscale8)}, toPixels_{ToImage(area, picture.size())} {
    landmasses_ = std::make_shared<const RowRuns>(SurveyLandmasses(land_));
    // The same bytes now count as alpha: 255 on land, 0 at sea.
    land_.reinterpretAsFormat(QImage::Format_Alpha8);
}

void LandMask::ClearSea(QImage& image, const QRectF& shown) const {
    QPainter painter{&image};
    // Multiplies what is already in the image by the mask's alpha, so that grey coast pixels fade
    // it in part.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF{image.rect()}, land_, toPixels_.mapRect(shown));
}

std::vector<QLineF> LandMask::Ashore(const QLineF& line, int landmass) const {
    // At least one step, so that a line of no length divides by no zero; it yields no piece.
    const int steps = FloorToInt(line.length() / SURVEY_STEP) + 1;
    const auto at = [&](double step) { return line.pointAt(step / steps); };
    const auto onIt = [&](QPointF position) {
        const int here = LandmassAt(position);
        return landmass == ANY_LAND ? here != SEA : here == landmass;
    };
    std::vector<QLineF> pieces;
    int landfall = 0;
    for (int step = 0; step <= steps; ++step) {
        // Each step is judged at its middle. A step off the land, or the end of the line, closes
        // the piece begun at `landfall`; successive steps at sea close pieces of no length, which
        // are dropped.
        if (step < steps && onIt(at(step + 0.5))) continue;
        const QLineF piece{at(landfall), at(step)};
        const bool cutAtBothEnds = landfall > 0 && step < steps;
        if (piece.length() > (cutAtBothEnds ? SHORTEST_PIECE : 0)) pieces.push_back(piece);
        landfall = step + 1;
    }
    return pieces;
}

QPoint LandMask::PixelOf(QPointF position) const {
    const QPointF exact = toPixels_.map(position);
    // Rounded down, not toward zero, so that a position just off the left or top edge falls at -1
    // and not on the picture.
    return {FloorToInt(exact.x()), FloorToInt(exact.y())};
}

int LandMask::LandmassAt(QPointF position) const {
    return landmasses_->ValueAt(PixelOf(position));
}

RowRuns LandMask::LandmassesOver(const QRectF& area, QSize grid) const {
    const QTransform fromGrid = ToImage(area, grid).inverted();
    // The column of the picture under each column of the grid, from left to right.
    std::vector<int> columns(grid.width());
    for (int x = 0; x < grid.width(); ++x) columns[x] = PixelOf(fromGrid.map(QPointF{x + 0.5, 0})).x();
    const auto columnOf = [&](int pictureColumn) {
        // The first grid column at or beyond a picture column. If the grid's columns sample 1, 3,
        // 5 and 7, a run from 2 to 6 becomes 1 to 3, and one from 4 to 5 falls between centres and
        // is left out.
        return static_cast<int>(std::ranges::lower_bound(columns, pictureColumn) - columns.begin());
    };
    RowRuns found;
    for (int y = 0; y < grid.height(); ++y) {
        found.AddRow();
        const int row = PixelOf(fromGrid.map(QPointF{0, y + 0.5})).y();
        // The row has been added already and stays empty, so rows keep their numbers where the
        // grid runs off the picture.
        if (row < 0 || row >= landmasses_->Rows()) continue;
        for (const Run& run : landmasses_->Row(row)) {
            const int left = columnOf(run.Left);
            const int end = columnOf(run.End);
            if (left < end) found.Add({left, end, run.Value});
        }
    }
    return found;
}

int LandMask::LandmassNear(QPointF position, double reach) const {
    int nearest = LandmassAt(position);
    if (nearest != SEA) return nearest;
    const QPoint centre = PixelOf(position);
    const int pixels = CeilToInt(toPixels_.m11() * reach);
    // One more than the squared reach, so that land at exactly that distance still counts: at 3
    // pixels, 9 is below 10.
    int best = pixels * pixels + 1;
    for (int dy = -pixels; dy <= pixels; ++dy) {
        const int row = centre.y() + dy;
        if (row < 0 || row >= landmasses_->Rows()) continue;
        for (const Run& run : landmasses_->Row(row)) {
            // To the nearest pixel of the run, or 0 where the run spans the centre's column.
            const int dx = std::clamp(centre.x(), run.Left, run.End - 1) - centre.x();
            if (dx * dx + dy * dy >= best) continue;
            nearest = run.Value;
            best = dx * dx + dy * dy;
        }
    }
    return nearest;
}

}  // namespace varnholt
