#include "mapview/marker.h"

#include <algorithm>
#include <limits>

#include "base/numbers.h"
#include "mapview/map_look.h"
#include "platform/scene/picture_cache.h"

namespace varnholt {
namespace {

constexpr int DAMAGE_STAGES = 5;

// An icon's diameter grows with its scale, from a size that a finger can still find.
constexpr double LEAST_DIAMETER = 9;
constexpr double DIAMETER_PER_SCALE = 120;
constexpr double OCEAN_SCALE = 0.14;
constexpr int LARGEST_DRAWN_SIZE = 150;
constexpr double SUPPLY_SYMBOL = 14;
constexpr double SUPPLY_BASE_DIAMETER = 24;
constexpr double NEUTRAL_BADGE = 11;
constexpr double LEFT_OUT_OPACITY = 0.6;

constexpr double ARMY_WIDTH = 26;
constexpr double AIR_WIDTH = 21;
constexpr double NAVY_WIDTH = 26;
constexpr double UNKNOWN_WIDTH = 19;
constexpr double COUNTER_HEIGHT = 19;
// How much of its square picture each counter's drawing fills, from top to bottom: the army's box, the navy's ship and
// the helicopter lie within the counter's height, the aircraft's wings and the enemy's diamond fill their square.
constexpr double ARMY_INK = 0.69;
constexpr double AIR_INK = 0.96;
constexpr double HELICOPTER_INK = 0.62;
constexpr double NAVY_INK = 0.62;
constexpr double UNKNOWN_AXIS_INK = 0.98;
constexpr double UNKNOWN_ALLIED_INK = 0.69;
// A size mark stands over its counter, its point so far above the counter's middle; its letters, with their outline,
// reach so far above the counter at full scale, which is where the row's box ends.
constexpr double MARK_RISE = 14;
constexpr double MARK_REACH = 10;
// The badge of an army short of supply hangs below its counter's lower right corner, by this much with its outline.
constexpr double SUPPLY_BADGE_DROP = 3;
const TextStyle MARK_STYLE{.Height = 9.5, .Outline = MAP_INK, .Weight = QFont::ExtraBold};

constexpr int MAJOR_PROMINENCE = 60;
constexpr int SUPPLY_BASE_PROMINENCE = 20;
constexpr int OCEAN_PROMINENCE = 40;
// The box of a name holds its painted letters with their outline: small sizes are painted a little wider than
// measured, and the descenders reach farther below the middle of the line than the capitals above it, so the text is
// lifted a little within its box.
constexpr double NAME_MARGIN_EMS = 0.5;
constexpr double NAME_HEIGHT_EMS = 1.4;
constexpr double NAME_LIFT_EMS = 0.03;
// The painted letters with their outline, centred in the box; the descenders of a g or a y reach a little below.
constexpr double LETTERS_HEIGHT_EMS = 1.0;
constexpr double DESCENT_EMS = 0.1;
// A hairline of one length, turned and stretched from the icon to the name.
const Stroke LEADER{.Colour = QColor{240, 240, 240, 235}, .MinPixels = 1.5};
const TextStyle TOWN_NAME{.Height = 13, .Outline = MAP_INK};
const TextStyle CITY_NAME{.Height = 15, .Outline = MAP_INK, .Weight = QFont::Bold};
const TextStyle OCEAN_NAME{.Height = 13, .Colour = QColor{214, 238, 248}, .Outline = MAP_INK, .Italic = true};

QString Symbol(const QString& name) {
    return "art/markers/" + name + ".svg";
}

QSizeF Square(double side) {
    return {side, side};
}

}  // namespace

int DamageStage(float damage) {
    return std::clamp(RoundToInt(damage * (DAMAGE_STAGES - 1) / 100), 0, DAMAGE_STAGES - 1);
}

LocationMarker::LocationMarker(const Location& location)
    : ocean_{location.Ocean},
      icon_{Add()},
      side_{icon_.Add<Sprite>()},
      damage_{icon_.Add<Sprite>()},
      supplyRole_{icon_.Add<Sprite>(QString{}, Square(SUPPLY_SYMBOL))},
      neutral_{icon_.Add<Sprite>(Symbol("neutral"))},
      counters_{Add()},
      name_{Add<Text>(QString::fromStdString(location.Name))},
      leader_{Add<Line>(QPolygonF{} << QPointF{0, 0} << QPointF{1, 0}, LEADER)},
      forcesLeader_{Add<Line>(QPolygonF{} << QPointF{0, 0} << QPointF{1, 0}, LEADER)} {
    SetPosition(PositionOf(location));
    icon_.SetOrder(LAYER_PLACES);
    counters_.SetOrder(LAYER_FORCES);
    name_.SetOrder(LAYER_NAMES);
    leader_.SetOrder(LAYER_NAMES);
    forcesLeader_.SetOrder(LAYER_FORCES);
}

void LocationMarker::Show(const Location& location, const MarkerState& state) {
    SetSize(location);
    SetTeamIcon(location, state);
    SetupSupplyIcon(state.Included ? location.SupplyType : SUPPLY_NONE);
    SetupDamageIcon(ocean_ ? 0 : location.Damage);
    SetupNeutralIcon(state);
    objective_ = state.Objective;
    // Of the places that a side must take, the few that its list puts first are named before all else, the rest as
    // the objectives that a side may choose among are, by their size: a side that must take every town of a country
    // would have the map name none of them from far off.
    mandatory_ = state.SetApart;
    atFront_ = state.AtFront;
    // A great city, or one of the first few places that a side must take, is written large; any other, by its size.
    StyleName(IsMajor() || state.SetApart);
    // One of those few comes before all other objectives.
    if (objective_) prominence_ += MAJOR_PROMINENCE + (state.SetApart ? LARGEST_DRAWN_SIZE : 0);
    SetOpacity(state.Included ? 1 : LEFT_OUT_OPACITY);
    if (!state.Included) prominence_ -= LARGEST_DRAWN_SIZE;

    const PerSide<Presence> forces = state.Included ? state.Forces : PerSide<Presence>{};
    if (std::exchange(forces_, forces) != forces) SetupForces();
}

void LocationMarker::SetSize(const Location& location) {
    const int size = std::clamp(location.Size, 0, LARGEST_DRAWN_SIZE);
    diameter_ = LEAST_DIAMETER + DIAMETER_PER_SCALE * (ocean_ ? OCEAN_SCALE : size * 0.11 / 100 + 0.04);
    prominence_ = ocean_ ? OCEAN_PROMINENCE : size;
    supplyBase_ = location.SupplyType != SUPPLY_NONE;
    if (supplyBase_) diameter_ = std::max(diameter_, SUPPLY_BASE_DIAMETER);
    side_.SetSize(Square(diameter_));
    damage_.SetSize(Square(diameter_));
}

void LocationMarker::SetTeamIcon(const Location& location, const MarkerState& state) {
    measuredIcon_.reset();
    side_.SetActive(state.Included);
    side_.SetPicture(Symbol(ocean_ ? "side_ocean" : location.Team == AXIS ? "side_axis" : "side_allied"));
}

void LocationMarker::SetupSupplyIcon(SupplyRole role) {
    supplyRole_.SetActive(role != SUPPLY_NONE);
    supplyRole_.SetPicture(Symbol(role == SUPPLY_PORT ? "port" : "source"));
}

void LocationMarker::SetupDamageIcon(float damage) {
    measuredIcon_.reset();
    const int stage = DamageStage(damage);
    damage_.SetActive(stage > 0);
    damage_.SetPicture(Symbol(QString{"damage_%1"}.arg(stage)));
}

// A badge on the rim of the side icon, or in its stead where there is none.
void LocationMarker::SetupNeutralIcon(const MarkerState& state) {
    measuredIcon_.reset();
    neutral_.SetActive(!state.Included || (!state.InWar && !ocean_));
    neutral_.SetSize(Square(state.Included ? NEUTRAL_BADGE : diameter_));
    neutral_.SetPosition(state.Included ? QPointF{diameter_, -diameter_} / 3 : QPointF{});
}

void LocationMarker::StyleName(bool large) {
    const TextStyle& style = ocean_ ? OCEAN_NAME : large ? CITY_NAME : TOWN_NAME;
    if (style != name_.Style()) name_.SetStyle(style);
}

void LocationMarker::SetupForces() {
    measuredRow_.reset();
    counters_.DestroyChildren();
    marked_ = false;
    marks_.clear();
    badged_ = false;
    forcesWidth_ = 0;
    picturesBeyond_ = -COUNTER_HEIGHT / 2;
    marksLeft_ = marksRight_ = 0;
    for (const Side side : SIDES) {
        const Presence& presence = forces_[side];
        if (presence.Unknown) {
            AddCounter(side == AXIS ? "unknown_axis" : "unknown_allied", UNKNOWN_WIDTH,
                       side == AXIS ? UNKNOWN_AXIS_INK : UNKNOWN_ALLIED_INK, TeamColour(side));
            continue;
        }
        SetLandForcesPresent(side, presence);
        SetAirForcesPresent(side, presence);
        SetNavalForcesPresent(side, presence);
    }
}

void LocationMarker::SetLandForcesPresent(Side side, const Presence& presence) {
    if (presence.Men <= 0) return;
    Sprite& army = AddCounter("army", ARMY_WIDTH, ARMY_INK, TeamColour(side, presence.LandFriendlyAI));
    Text& mark = army.Add<Text>(QString::fromStdString(NatoStrengthMarkings(presence.Men)), MARK_STYLE);
    mark.SetPosition({0, MARK_RISE});
    marks_.push_back(&mark);
    marked_ = true;
    // With its outline.
    const double halfMark = mark.WidthInEms() * MARK_STYLE.Height / 2 + 1;
    marksLeft_ = std::min(marksLeft_, army.Position().x() - halfMark);
    marksRight_ = std::max(marksRight_, army.Position().x() + halfMark);
    if (presence.Supply == SUPPLYLEVEL_OK) return;
    army.Add<Sprite>(Symbol(presence.Supply == SUPPLYLEVEL_LOW ? "supply_low" : "supply_none"), army.Size());
    badged_ = true;
}

void LocationMarker::SetAirForcesPresent(Side side, const Presence& presence) {
    if (presence.Squadrons <= 0) return;
    const bool helicoptersOnly = presence.HelicopterSquadrons == presence.Squadrons;
    AddCounter(helicoptersOnly ? "helicopter" : "aircraft", AIR_WIDTH, helicoptersOnly ? HELICOPTER_INK : AIR_INK,
               TeamColour(side, presence.AirFriendlyAI));
}

void LocationMarker::SetNavalForcesPresent(Side side, const Presence& presence) {
    if (presence.TaskForces > 0) AddCounter("navy", NAVY_WIDTH, NAVY_INK, TeamColour(side, presence.SeaFriendlyAI));
}

// The row's origin is the lower left corner of its first counter.
Sprite& LocationMarker::AddCounter(const char* picture, double width, double ink, QColor tint) {
    Sprite& counter = counters_.Add<Sprite>(Symbol(picture), Square(width));
    counter.SetPosition({forcesWidth_ + width / 2, COUNTER_HEIGHT / 2});
    counter.SetTint(tint);
    forcesWidth_ += width;
    picturesBeyond_ = std::max(picturesBeyond_, (width * ink - COUNTER_HEIGHT) / 2);
    return counter;
}

void LocationMarker::SetIconColour(QColor colour) {
    side_.SetTint(ocean_ ? QColor{Qt::white} : colour);
}

void LocationMarker::SetTraditional(bool traditional) {
    damage_.SetOpacity(traditional ? 0.5 : 1);
}

void LocationMarker::SetLayout(const MarkerLayout& layout, const NameShape& name, const RowShape& row,
                               const IconShape& icon) {
    laidOutName_ = name;
    laidOutRow_ = row;
    laidOutIcon_ = icon;
    SetLayout(layout);
}

void LocationMarker::SetLayout(const MarkerLayout& layout) {
    layout_ = layout;
    Arrange();
}

void LocationMarker::SetStretch(double stretch) {
    if (std::exchange(stretch_, stretch) != stretch) Arrange();
}

MarkerLayout Stretched(MarkerLayout layout, double stretch) {
    for (QRectF* box : {&layout.Forces, &layout.Name}) {
        if (!box->isNull()) box->translate(box->center() * (stretch - 1));
    }
    return layout;
}

MarkerLayout LocationMarker::Placed() const {
    return Stretched(layout_, stretch_);
}

void LocationMarker::Arrange() {
    const MarkerLayout placed = Placed();
    // From far off a place that shows nothing else may draw no icon.
    icon_.SetActive(placed.IconScale > 0);
    if (placed.IconScale > 0) icon_.SetScale(placed.IconScale);
    counters_.SetActive(!placed.Forces.isNull());
    counters_.SetScale(placed.ForcesScale);
    counters_.SetPosition(placed.Forces.topLeft() + QPointF{-marksLeft_, BadgeDrop()} * placed.ForcesScale);
    name_.SetActive(!placed.Name.isNull());
    name_.SetScale(placed.NameScale);
    name_.SetPosition(placed.Name.center() + QPointF{0, NAME_LIFT_EMS * name_.Style().Height * placed.NameScale});
    const double radius = laidOutIcon_.RadiusAt(diameter_ * placed.IconScale);
    LeadTo(leader_, placed.NameLed ? Letters(placed.Name, placed.NameScale) : QRectF{}, radius);
    LeadTo(forcesLeader_, placed.ForcesLed ? Counters(placed.Forces, placed.ForcesScale) : QRectF{}, radius);
}

QRectF LocationMarker::Letters(const QRectF& nameBox, double scale) const {
    return laidOutName_.Letters(nameBox, scale);
}

NameShape LocationMarker::ShapeOfName(double pixelsPerUnit) const {
    const bool measured =
        measuredName_ && measuredName_->PixelsPerUnit == pixelsPerUnit && measuredName_->Style == name_.Style();
    if (!measured) measuredName_ = MeasuredName{pixelsPerUnit, name_.Style(), MeasureName(pixelsPerUnit)};
    return measuredName_->Shape;
}

NameShape LocationMarker::MeasureName(double pixelsPerUnit) const {
    const QString& text = name_.Content();
    const TextStyle& style = name_.Style();
    const bool descends =
        std::ranges::any_of(text, [](QChar letter) { return QStringView{u"gjpqy,;"}.contains(letter); });
    NameShape shape{NameSize(), QSizeF{NAME_MARGIN_EMS / 2, (NAME_HEIGHT_EMS - LETTERS_HEIGHT_EMS) / 2} * style.Height,
                    descends ? DESCENT_EMS * style.Height : 0};
    for (size_t i = 0; i < NAME_DRAWN_SCALES.size() && pixelsPerUnit > 0; ++i) {
        const double scale = NAME_DRAWN_SCALES[i];
        const int pixels = Text::PaintedPixels(style, scale * pixelsPerUnit);
        const QRectF letters = name_.InkAt(pixels, false);
        const QRectF painted = name_.InkAt(pixels);
        // From the screen's pixels, y down, about the text's point, which stands a little above the box's middle.
        const QPointF lift{0, NAME_LIFT_EMS * style.Height * scale};
        shape.Painted[i] = QRectF{QPointF{letters.left(), -letters.bottom()} / pixelsPerUnit + lift,
                                  QPointF{letters.right(), -letters.top()} / pixelsPerUnit + lift};
        shape.PaintedDescent[i] = (painted.bottom() - letters.bottom()) / pixelsPerUnit;
    }
    return shape;
}

RowShape LocationMarker::ShapeOfRow(double pixelsPerUnit) const {
    if (!measuredRow_ || measuredRow_->first != pixelsPerUnit)
        measuredRow_.emplace(pixelsPerUnit, MeasureRow(pixelsPerUnit));
    return measuredRow_->second;
}

RowShape LocationMarker::MeasureRow(double pixelsPerUnit) const {
    // What is painted lies within the box but for a picture that fills its square, which reaches a little above and
    // below the counters: below, past the supply badges that reach the box's lower edge, and above, where no size mark
    // stands over it.
    RowShape shape{.Size = ForcesSize(1),
                   .InkBelow = badged_ ? std::max(0.0, picturesBeyond_ - BadgeDrop()) : picturesBeyond_,
                   .InkAbove = marked_ ? 0 : picturesBeyond_,
                   .CountersLeft = -marksLeft_,
                   .CountersRight = std::max(0.0, marksRight_ - forcesWidth_),
                   .CountersBelow = BadgeDrop()};
    for (size_t i = 0; i < ROW_DRAWN_SCALES.size() && marked_ && pixelsPerUnit > 0; ++i)
        shape.PaintedAbove[i] = MarksReach(ROW_DRAWN_SCALES[i], pixelsPerUnit);
    return shape;
}

// The rim is that of the widest picture drawn across the icon's square: the side's disc, the damage over it, or the
// grey disc of a place out of the war. The supply symbol lies within them, and the badge of a neutral place stands on
// the rim, away from the icon's middle.
IconShape LocationMarker::ShapeOfIcon(double pixelsPerUnit) const {
    if (!measuredIcon_ || measuredIcon_->PixelsPerUnit != pixelsPerUnit) measuredIcon_ = MeasureIcon(pixelsPerUnit);
    return *measuredIcon_;
}

IconShape LocationMarker::MeasureIcon(double pixelsPerUnit) const {
    QRectF ink;
    for (const Sprite* picture : {&side_, &damage_, &neutral_}) {
        if (picture->IsActive() && picture->Position().isNull() && !picture->Picture().isEmpty())
            ink |= PictureCache::InkShare(picture->Picture());
    }
    if (ink.isNull()) return {.PixelsPerUnit = pixelsPerUnit};
    return {.InkFrom = ink.left(), .InkTo = ink.right(), .PixelsPerUnit = pixelsPerUnit};
}

// How far the size marks' letters reach above the row's box at the scale, as painted on a screen of so many pixels to
// the unit: from each mark's point, which stands on no particular pixel, the pixels that the letters touch.
double LocationMarker::MarksReach(double scale, double pixelsPerUnit) const {
    const int pixels = Text::PaintedPixels(MARK_STYLE, scale * pixelsPerUnit);
    double reach = -std::numeric_limits<double>::infinity();
    for (const Text* mark : marks_)
        reach = std::max(
            reach, (MARK_RISE - COUNTER_HEIGHT / 2 - MARK_REACH) * scale - mark->InkAt(pixels).top() / pixelsPerUnit);
    return reach;
}

// From the rim of the icon to the nearest point of the letters or of the row of counters.
void LocationMarker::LeadTo(Line& leader, const QRectF& box, double radius) {
    const QPointF end{std::clamp(0.0, box.left(), box.right()), std::clamp(0.0, box.top(), box.bottom())};
    const QLineF line{end * (radius / std::max(QLineF{{}, end}.length(), radius)), end};
    leader.SetActive(!box.isNull() && line.length() > 0);
    if (!leader.IsActive()) return;
    leader.SetPosition(line.p1());
    leader.SetRotation(-line.angle());
    leader.SetScale(line.length(), 1);
}

// With the size marks, of which a long one reaches out beyond its counter, and the supply badges below.
QSizeF LocationMarker::ForcesSize(double scale) const {
    return QSizeF{std::max(forcesWidth_, marksRight_) - marksLeft_,
                  COUNTER_HEIGHT + (marked_ ? MARK_REACH : 0) + BadgeDrop()} *
           scale;
}

double LocationMarker::BadgeDrop() const {
    return badged_ ? SUPPLY_BADGE_DROP : 0;
}

double LocationMarker::CounterWidth() {
    return ARMY_WIDTH;
}

QRectF LocationMarker::ForcesInk(const QRectF& forcesBox, double scale) const {
    return laidOutRow_.Ink(forcesBox, scale);
}

QRectF LocationMarker::Counters(const QRectF& forcesBox, double scale) const {
    return ShapeOfRow().Counters(forcesBox, scale);
}

QSizeF LocationMarker::NameSize() const {
    return QSizeF{name_.WidthInEms() + NAME_MARGIN_EMS, NAME_HEIGHT_EMS} * name_.Style().Height;
}

// A port or a supply source is drawn as a city, but a larger town still comes before it.
int LocationMarker::Prominence() const {
    return 2 * prominence_ + (supplyBase_ ? 1 : 0);
}

bool LocationMarker::IsMajor() const {
    return prominence_ + (supplyBase_ ? SUPPLY_BASE_PROMINENCE : 0) >= MAJOR_PROMINENCE;
}

int LocationMarker::Men() const {
    return SaturatingAdd(forces_[AXIS].Men, forces_[ALLIED].Men);
}

bool LocationMarker::HasKnownForces() const {
    return std::ranges::any_of(forces_, [](const Presence& presence) {
        return !presence.Unknown && (presence.Men > 0 || presence.Squadrons > 0 || presence.TaskForces > 0);
    });
}

}  // namespace varnholt
