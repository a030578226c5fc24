#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "mapview/forces.h"
#include "mapview/layout_plan.h"
#include "platform/scene/line.h"
#include "platform/scene/sprite.h"
#include "platform/scene/text.h"

namespace varnholt {

// Which of the damage pictures shows so many percent.
int DamageStage(float damage);

// One location on the map: an icon for its holder, a row of counters for the forces there, and its name.
// Its own unit of length is the interface's, so it keeps its size on screen.
class LocationMarker : public Node {
public:
    explicit LocationMarker(const Location& location);

    // Copies what it shows, and so keeps showing it until the next call.
    void Show(const Location& location, const MarkerState& state);
    void SetIconColour(QColor colour);
    void SetTraditional(bool traditional);
    // `name`, `row`, `icon`: the shapes that the layout reckoned with, as `ShapeOfName`, `ShapeOfRow` and
    // `ShapeOfIcon` gave them, by which a leader runs from the icon's rim to the letters and the row's paint is told;
    // without them, the parts keep those of the last layout.
    void SetLayout(const MarkerLayout& layout, const varnholt::NameShape& name, const varnholt::RowShape& row,
                   const varnholt::IconShape& icon);
    void SetLayout(const MarkerLayout& layout);
    const MarkerLayout& Layout() const { return layout_; }
    // Between two layouts the zoom still changes. The parts then move apart with the places, at the same rate,
    // so that what was clear of its neighbours stays clear, and keep their size.
    void SetStretch(double stretch);
    // How far the places have drawn apart since the markers were laid out.
    double Stretch() const { return stretch_; }
    // The layout as drawn now.
    MarkerLayout Placed() const;

    // Sizes at full scale.
    double IconDiameter() const { return diameter_; }
    // Of one army counter: places closer together than this crowd.
    static double CounterWidth();
    QSizeF ForcesSize(double scale) const;
    // The row of counters at the box as painted, in the shape of the last layout.
    QRectF ForcesInk(const QRectF& forcesBox, double scale) const;
    // Where the counters stand in the row's box: from the first to the last, without the size marks that reach out
    // beyond them at either end, and above the supply badges that hang below them. The marks above them stay.
    QRectF Counters(const QRectF& forcesBox, double scale) const;
    QSizeF NameSize() const;
    // Where the letters themselves stand in a name's box, which leaves room around them, as last laid out.
    QRectF Letters(const QRectF& nameBox, double scale) const;
    // What the layout needs to know of the name and of the row: of the name, what is painted of it on a screen of so
    // many pixels to the unit.
    varnholt::NameShape ShapeOfName(double pixelsPerUnit) const;
    // Of the row, on a screen of so many pixels to the unit, or without the screen's rounding where that is 0.
    varnholt::RowShape ShapeOfRow(double pixelsPerUnit = 0) const;
    // Of the icon, what its pictures paint of its square, on a screen of so many pixels to the unit.
    varnholt::IconShape ShapeOfIcon(double pixelsPerUnit) const;

    // Where room is short, the greater comes first: objectives, then the larger places.
    int Prominence() const;
    bool IsMajor() const;
    bool IsObjective() const { return objective_; }
    // One of the first few places that a side must take.
    bool IsMandatory() const { return mandatory_; }
    // Next to a place that the enemy holds.
    bool IsAtFront() const { return atFront_; }
    int Men() const;
    // Anything other than a question mark.
    bool HasKnownForces() const;

private:
    void SetTeamIcon(const Location& location, const MarkerState& state);
    void SetupSupplyIcon(SupplyRole role);
    void SetSize(const Location& location);
    void SetupDamageIcon(float damage);
    void SetupNeutralIcon(const MarkerState& state);
    void SetupForces();
    varnholt::NameShape MeasureName(double pixelsPerUnit) const;
    varnholt::RowShape MeasureRow(double pixelsPerUnit) const;
    varnholt::IconShape MeasureIcon(double pixelsPerUnit) const;
    void SetLandForcesPresent(Side side, const Presence& presence);
    void SetAirForcesPresent(Side side, const Presence& presence);
    void SetNavalForcesPresent(Side side, const Presence& presence);
    // `ink`: the share of its square picture's height that its drawing fills.
    Sprite& AddCounter(const char* picture, double width, double ink, QColor tint);
    void Arrange();
    static void LeadTo(Line& leader, const QRectF& box, double radius);
    // How far below the counters the row's box reaches for the supply badges, at full scale.
    double BadgeDrop() const;
    double MarksReach(double scale, double pixelsPerUnit) const;
    void StyleName(bool large);

    bool ocean_;
    int prominence_ = 0;
    bool supplyBase_ = false;
    bool objective_ = false;
    bool mandatory_ = false;
    bool atFront_ = false;
    double diameter_ = 0;
    double forcesWidth_ = 0;
    bool marked_ = false;  // Land forces carry a size mark above the row.
    std::vector<const Text*> marks_;
    bool badged_ = false;   // An army short of supply carries a badge that hangs below the row.
    double marksLeft_ = 0;  // Where the size marks reach, from the first counter's left edge.
    double marksRight_ = 0;
    // How far the tallest drawing reaches above and below the counters' height; less than 0 where all lie within it.
    double picturesBeyond_ = 0;
    PerSide<Presence> forces_;
    MarkerLayout layout_;
    varnholt::NameShape laidOutName_;
    varnholt::RowShape laidOutRow_;
    varnholt::IconShape laidOutIcon_;
    // The name's shape as last measured, for the screen and the style that it was measured for: the layout asks for it
    // at every step of the zoom, and measuring the painted letters at each scale costs more than a layout's search.
    struct MeasuredName {
        double PixelsPerUnit = 0;
        TextStyle Style;
        varnholt::NameShape Shape;
    };
    mutable std::optional<MeasuredName> measuredName_;
    // So too the row's shape and the icon's, for the screen that they were measured for, until the forces or the
    // pictures of the icon change.
    mutable std::optional<std::pair<double, varnholt::RowShape>> measuredRow_;
    mutable std::optional<varnholt::IconShape> measuredIcon_;
    double stretch_ = 1;

    Node& icon_;
    Sprite& side_;
    Sprite& damage_;
    Sprite& supplyRole_;
    Sprite& neutral_;
    Node& counters_;
    Text& name_;
    Line& leader_;
    Line& forcesLeader_;
};

}  // namespace varnholt
