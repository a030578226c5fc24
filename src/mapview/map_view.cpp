#include "mapview/map_view.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <utility>

#include "mapview/base_map.h"
#include "mapview/frontline.h"
#include "mapview/map_look.h"
#include "mapview/marker_layout.h"

namespace varnholt {
namespace {

constexpr QColor TABLE{20, 22, 15};
constexpr QColor SATELLITE_ROAD{163, 128, 94};
constexpr QColor PAPER_ROAD{204, 204, 204, 204};
constexpr QColor ROAD_EDGE{24, 20, 14, 130};

constexpr double HIGHLIGHT_SIZE = 84;
constexpr double LEAST_OVERLAY_DETAIL = 0.75;
// A place nearer to the edge than this share of the view is not in plain view.
constexpr double VIEW_MARGIN = 0.12;

QPolygonF PositionsOf(const LocationManager& map) {
    QPolygonF positions;
    for (const Location& location : map) positions << PositionOf(location);
    return positions;
}

bool IsAtTheFront(const World& world, const Location& location) {
    const auto hostile = [&](const Location* next) { return next->Team != location.Team && IsInWar(world, *next); };
    return IsInWar(world, location) && std::ranges::any_of(location.LandRoute, hostile);
}

QPolygonF PlacesAtTheFront(const World& world) {
    QPolygonF positions;
    for (const Location& location : world.lman) {
        if (IsAtTheFront(world, location)) positions << PositionOf(location);
    }
    return positions;
}

// A position for each of the player's divisions that faces the enemy, or for all of them while none does.
QPolygonF TroopsOf(const GameLogic& game, int player) {
    QPolygonF engaged;
    QPolygonF all;
    for (const Division& division : game.uman.dvn) {
        if (!game.IsPlayerControlled(division.Nationality, player)) continue;
        all << PositionOf(*division.Location);
        if (IsAtTheFront(game, *division.Location)) engaged << all.back();
    }
    return engaged.isEmpty() ? all : engaged;
}

double SteppedDown(double spread) {
    return std::exp2(std::floor(std::log2(spread) * LAYOUTS_PER_DOUBLING) / LAYOUTS_PER_DOUBLING);
}

}  // namespace

MapView::MapView(Services& services, World& world)
    : services_{services},
      world_{world},
      camera_{scene_, services.Frames, [this] { FollowCamera(); }},
      animation_{services.Frames, [this](float seconds) { Animate(seconds); }} {
    scene_.SetBackground(TABLE);
    scene_.PaintInThreadPool(LAYER_PLACES);
    scene_.SetViewSize(services_.Layout.MapViewport().size());
    Rebuild();
    ListenToGestures();
}

void MapView::ListenToGestures() {
    connect(&scene_, &Scene::Tapped, this, &MapView::Tap);
    connect(&scene_, &Scene::Dragged, this, [this](QPointF from, QPointF to) { camera_.Pan(from, to); });
    connect(&scene_, &Scene::Pinched, this, [this](double from, double to, QPointF centre) {
        if (from > 0) camera_.ZoomBy(to / from, centre);
    });
    connect(&scene_, &Scene::Wheeled, this,
            [this](double notches, QPointF pixel) { camera_.ZoomBy(std::pow(WHEEL_MAGNIFICATION, notches), pixel); });
    const auto refit = [this] {
        FitToZoom();
        emit CameraMoved();
    };
    connect(&scene_, &Scene::ViewResized, this, refit);
    connect(&services_.Layout, &ScreenRotationManager::changed, this, refit);
}

void MapView::Rebuild() {
    building_ = true;
    scene_.Root().DestroyChildren();
    circles_.clear();
    arrows_.clear();
    selected_ = nullptr;
    // A new map is laid out afresh, not at the zooms that held for the last one.
    laidOutStep_ = laidOutSpread_ = 0;
    laidOut_.clear();
    AddRoads();
    AddMarkers();
    frontline_ = &scene_.Root().Add<TerritoryShading>(world_.lman, land_);
    highlight_ = &scene_.Root().Add<LocationHighlight>();

    camera_.SetMap(PositionsOf(world_.lman), scene_.ViewSize(), BASE_MAP_AREA);
    OpenOn(PlacesAtTheFront(world_));
    FitToZoom();
    UpdateMapStyle();
    building_ = false;
    ShowMarkers(PerLocation<MarkerState>(world_.lman));
}

void MapView::OpenOn(const QPolygonF& front) {
    defaultView_ = DefaultView(PositionsOf(world_.lman), front);
    camera_.Show({defaultView_.Position, std::min(defaultView_.Zoom, MapCameraController::WIDE_ZOOM)});
}

void MapView::OpenOnWarOf(const GameLogic& game, int player) {
    const QPolygonF troops = TroopsOf(game, player);
    if (!troops.isEmpty()) OpenOn(troops);
}

void MapView::AddRoads() {
    std::vector<QLineF> roads;
    for (const Location& from : world_.lman) {
        for (const Location* to : from.LandRoute) {
            if (from.LocationManagerIndex < to->LocationManagerIndex)
                roads.emplace_back(PositionOf(from), PositionOf(*to));
        }
    }
    roads_ = &scene_.Root().Add<LineBundle>();
    roads_->SetOrder(LAYER_ROADS);
    roads_->SetLines(roads);
}

void MapView::AddMarkers() {
    markers_.clear();
    for (const Location& location : world_.lman) markers_.push_back(&scene_.Root().Add<LocationMarker>(location));
}

void MapView::UpdateMapStyle() {
    const bool traditional = services_.Settings.TraditionalMap();
    if (ground_) ground_->Destroy();
    ground_ = scene_.Root().Add<BaseMap>(traditional ? "maps/paper" : "maps/satellite");
    roads_->SetStrands({{ROAD_EDGE, 4}, {traditional ? PAPER_ROAD : SATELLITE_ROAD, 2.2}});
    frontline_->SetActive(services_.Settings.FrontlineEnabled());
    frontline_->SetTraditional(traditional);
    for (LocationMarker* marker : markers_) marker->SetTraditional(traditional);
    LayOut();
}

void MapView::UpdateUnitIcons(const GameLogic& game, Side viewer, int activePlayer) {
    ShowMarkers(TallyForces(game, viewer, activePlayer));
}

void MapView::ShowMarkers(const PerLocation<MarkerState>& states) {
    for (const Location& location : world_.lman) MarkerOf(location).Show(location, states[location]);
    // The land of a map just built is shared out beside the window's thread while the markers are laid out, and
    // showing who holds it waits for that.
    LayOut();
    frontline_->ShowHolders(world_.lman, states);
}

void MapView::SetIconColour(const Location& location, QColor colour) {
    MarkerOf(location).SetIconColour(colour);
}

void MapView::ResetIconColours() {
    for (LocationMarker* marker : markers_) marker->SetIconColour(Qt::white);
}

void MapView::SetHighlight(const Location* location) {
    // The markers stand as they were laid out for this selection already.
    LocationMarker* const selected = location ? &MarkerOf(*location) : nullptr;
    if (std::exchange(selected_, selected) != selected) LayOut();
    if (!location) return highlight_->SetActive(false);
    highlight_->SetLocation(*location);
    animation_.Start();
}

void MapView::ShowRangeCircle(RangeKind kind, const Location& centre, float kilometres,
                              const std::vector<RangeIcon>& icons) {
    RangeCircleRenderer*& circle = circles_[kind];
    if (circle) circle->Destroy();
    circle = &scene_.Root().Add<RangeCircleRenderer>(kind, PositionOf(centre), kilometres, icons);
    circle->FitTo(scene_.PixelsPerUnit(), services_.Layout.Unit());
    PlaceBadges();
}

void MapView::ResetRangeCircles() {
    for (const auto& [kind, circle] : std::exchange(circles_, {})) circle->Destroy();
}

void MapView::ShowOrdersOf(const GameLogic& game, Side side) {
    ShowArrows(LegsOfSide(game, side));
}

void MapView::ShowOrdersInto(const GameLogic& game, const Location& target) {
    ShowArrows(LegsInto(game, target));
}

void MapView::ClearArrows() {
    ShowArrows({});
}

void MapView::ShowArrows(const std::set<OrderLeg>& legs) {
    if (std::ranges::equal(legs, arrows_ | std::views::keys)) return;
    for (const auto& [leg, arrow] : arrows_) {
        if (!legs.contains(leg)) arrow->Destroy();
    }
    std::erase_if(arrows_, [&](const auto& entry) { return !legs.contains(entry.first); });
    for (const OrderLeg& leg : legs) {
        if (arrows_.contains(leg)) continue;
        const QLineF course{markers_.at(leg.From)->Position(), markers_.at(leg.To)->Position()};
        arrows_[leg] = &scene_.Root().Add<OrderArrow>(course, TeamColour(leg.Team, !leg.Player), leg.Queue);
        animation_.Start();
    }
    FitToZoom();
    LayOut();
}

void MapView::Animate(float seconds) {
    bool moving = highlight_->Pulse(seconds);
    for (const auto& [leg, arrow] : arrows_) moving |= arrow->Grow(seconds);
    if (!moving) animation_.Stop();
}

void MapView::MoveCameraSmooth(const Location& destination, double zoom) {
    camera_.MoveCameraSmooth({PositionOf(destination), zoom});
}

void MapView::MoveCameraToDefault() {
    camera_.MoveCameraSmooth(defaultView_);
}

void MapView::CentreOn(const Location& location, double zoom) {
    camera_.Show({PositionOf(location), zoom});
}

void MapView::BringIntoView(const Location& location) {
    const QRectF visible = scene_.VisibleArea();
    if (Padded(visible, -VIEW_MARGIN * visible.width()).contains(PositionOf(location))) return;
    MoveCameraSmooth(location, scene_.CameraSize());
}

void MapView::Frame(const std::vector<const Location*>& places) {
    if (places.empty()) return;
    QPolygonF positions;
    for (const Location* place : places) positions << PositionOf(*place);
    defaultView_ = ViewFitting(positions, scene_.ViewSize());
    camera_.Show(defaultView_);
}

void MapView::SetCameraEnabled(bool enabled) {
    camera_.SetEnabled(enabled);
}

QPointF MapView::ScreenPosition(const Location& location) const {
    return scene_.ToPixel(PositionOf(location));
}

void MapView::Tap(QPointF pixel) {
    const int index = MarkerAt(markers_, scene_.ToScene(pixel), Spread());
    if (index < 0) {
        emit BackgroundClicked();
    } else {
        emit LocationClicked(&world_.lman[index]);
    }
}

void MapView::FollowCamera() {
    if (scene_.PixelsPerUnit() != fittedPixelsPerUnit_) FitToZoom();
    emit CameraMoved();
}

// Symbols and lines are measured on the screen, not on the ground.
void MapView::FitToZoom() {
    zoomingIn_ = scene_.PixelsPerUnit() > fittedPixelsPerUnit_;
    fittedPixelsPerUnit_ = scene_.PixelsPerUnit();
    const double unit = services_.Layout.Unit();
    const double detail = DetailScale(SteppedDown(Spread()));
    const double overlayDetail = std::max(detail, LEAST_OVERLAY_DETAIL);
    for (const auto& [kind, circle] : circles_) circle->FitTo(fittedPixelsPerUnit_, unit);
    for (const auto& [leg, arrow] : arrows_) arrow->SetWeight(overlayDetail * unit);
    highlight_->SetScale(HIGHLIGHT_SIZE * overlayDetail / Spread());
    roads_->SetWeight(detail * unit);
    frontline_->SetLineWeight(overlayDetail * unit);
    const int layouts = layouts_;
    if (SteppedDown(Spread()) != laidOutStep_ || Spread() < laidOutSpread_) {
        LayOut();
    } else if (Spread() >= holdsUntil_) {
        LayOutAt(holdsUntil_);
    }
    if (layouts_ != layouts) LayOutAhead();
    const double stretch = laidOutSpread_ > 0 ? Spread() / laidOutSpread_ : 1;
    for (LocationMarker* marker : markers_) {
        marker->SetScale(1 / Spread());
        marker->SetStretch(stretch);
    }
    PlaceBadges();
}

// A click, or new forces, leave the places as far apart as the markers were laid out for, so that what stood well
// stays. Zoomed out within a step, the map is laid out again at the closest of the step's layouts that the view still
// lies beyond, so that it is not laid out at every frame. From farthest off, where the step reaches beyond what the
// view can show, the map is laid out for the room between the places that it shows, which is all the room it has.
void MapView::LayOut() {
    const double step = SteppedDown(Spread());
    if (step != laidOutStep_) {
        laidOutStep_ = step;
        stepLayouts_.clear();
    }
    double spread = step;
    for (const double laidOut : stepLayouts_) {
        if (laidOut <= Spread()) spread = std::max(spread, laidOut);
    }
    if (laidOutSpread_ >= step && laidOutSpread_ <= Spread()) spread = laidOutSpread_;
    LayOutAt(NoCloserThanShown(spread));
}

// The places as far apart as at the spread, or from farthest off as far apart as the view shows them.
double MapView::NoCloserThanShown(double spread) const {
    return std::max(spread, std::min(LeastSpread(), Spread()));
}

// At each step of the zoom; and where, zoomed in since, a place left without the counters that it must show has drawn
// clear of its neighbours, again for the places as far apart as they then stand, so that no row stays left out for a
// crowd that the screen no longer shows.
void MapView::LayOutAt(double spread) {
    laidOutSpread_ = spread;
    holdsUntil_ = INFINITY;
    if (building_) return;
    ++layouts_;
    MarkerFocus focus{.Selected = selected_};
    for (const auto& [leg, arrow] : arrows_) {
        focus.Ordered.insert(focus.Ordered.end(), {markers_.at(leg.From), markers_.at(leg.To)});
        focus.Arrows.emplace_back(markers_.at(leg.From)->Position(), markers_.at(leg.To)->Position());
    }
    // What stood well stays where it was, or at least on its side of its icon.
    LayoutRequest request = RequestOf(markers_, spread, laidOutStep_, services_.Layout.Unit(),
                                      services_.Settings.ShowLabels, focus, laidOut_);
    std::optional<LayoutResult> ahead = ahead_.Take(request);
    if (!ahead) ++madeOnTheSpot_;
    LayoutResult laidOut = ahead ? std::move(*ahead) : varnholt::LayOut(request);
    ShowLayout(markers_, request, laidOut);
    holdsUntil_ = spread * laidOut.HoldsUntil;
    if (std::ranges::find(stepLayouts_, spread) == stepLayouts_.end()) stepLayouts_.push_back(spread);
    // A layout that no longer holds where the view already stands is never painted: the next one starts from what
    // the player saw last, so that no part leaves its side of its icon for a crowd that the screen never showed.
    if (Spread() >= holdsUntil_) return LayOutAt(holdsUntil_);
    laidOut_ = std::move(laidOut.Layouts);
    laidOutFor_ = std::move(request);
    for (LocationMarker* marker : markers_) marker->SetStretch(Spread() / spread);
    PlaceBadges();
}

// While the view zooms, the layouts that the map will ask for next are made ahead (see `LayoutsAhead`): those of the
// steps nearer and farther off, as `LayOut` asks for them on coming to a step, with this layout as the last one; and,
// the way the view zooms, the step beyond that, from the layout made ahead for it, as the first crowded steps may take
// longer to lay out than the view takes to zoom through a step.
void MapView::LayOutAhead() {
    std::vector<LayoutRequest> requests;
    std::optional<ZoomStep> beyond;
    for (const bool nearer : {zoomingIn_, !zoomingIn_}) {
        const std::optional<ZoomStep> step = StepFrom(laidOutStep_, nearer);
        if (!step) continue;
        if (nearer == zoomingIn_) beyond = StepFrom(step->DetailSpread, nearer);
        requests.push_back(StepOn(laidOutFor_, laidOut_, *step));
    }
    ahead_.Begin(std::move(requests), beyond);
}

// The step nearer or farther off than `step`, unless it lies wholly farther off than the view can show, and is never
// reached.
std::optional<ZoomStep> MapView::StepFrom(double step, bool nearer) const {
    const double next = SteppedDown(step * std::exp2((nearer ? 1.5 : -0.5) / LAYOUTS_PER_DOUBLING));
    if (next * std::exp2(1 / LAYOUTS_PER_DOUBLING) <= LeastSpread()) return std::nullopt;
    return ZoomStep{.Spread = NoCloserThanShown(next), .DetailSpread = next};
}

// A ring's badges cover no place's icon, name or counters, where the ring passes a spot that leaves them all clear.
void MapView::PlaceBadges() {
    if (circles_.empty()) return;
    const double perUnit = 1 / Spread();
    std::vector<QRectF> parts;
    for (const LocationMarker* marker : markers_) {
        const MarkerLayout placed = marker->Placed();
        const auto onMap = [&](const QRectF& part) {
            return QRectF{marker->Position() + part.topLeft() * perUnit, part.size() * perUnit};
        };
        parts.push_back(onMap(Padded({QPointF{}, QPointF{}}, marker->IconDiameter() * placed.IconScale / 2)));
        if (!placed.Name.isNull()) parts.push_back(onMap(placed.Name));
        if (!placed.Forces.isNull()) parts.push_back(onMap(marker->ForcesInk(placed.Forces, placed.ForcesScale)));
    }
    const auto covers = [&](const QRectF& badges) {
        return std::ranges::any_of(parts, [&](const QRectF& part) { return part.intersects(badges); });
    };
    for (const auto& [kind, circle] : circles_) circle->PlaceBadges(covers);
}

}  // namespace varnholt
