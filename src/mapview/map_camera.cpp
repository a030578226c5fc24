#include "mapview/map_camera.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "mapview/map_look.h"

namespace varnholt {
namespace {

constexpr float GLIDE_SECONDS = 0.5f;
constexpr double DEFAULT_ZOOM_PER_UNIT = 0.2;
constexpr int HEART_STEPS = 3;
// The camera stays this share of the zoom inside the map's bounds.
constexpr double EDGE_SHARE = 0.75;
// The farthest that the whole of a map is shown from.
constexpr double FARTHEST_ZOOM = 56;
// The camera moves in whole pixels, so the view keeps this far inside the ground's edge.
constexpr double EDGE_PIXELS = 1;
// Room for the names of the outermost places.
constexpr double FITTING_SLACK = 1.2;

// Where the limits cross, the lower one holds.
double Limited(double value, double least, double greatest) {
    return std::max(std::min(value, greatest), least);
}

QPointF Mean(const QPolygonF& places) {
    return places.isEmpty() ? QPointF{} : std::accumulate(places.begin(), places.end(), QPointF{}) / places.size();
}

QPolygonF PlacesAround(QPointF centre, const QPolygonF& places, double reach = MapCameraController::WIDE_ZOOM) {
    QPolygonF around;
    for (const QPointF place : places) {
        if (QLineF{centre, place}.length() <= reach) around << place;
    }
    return around;
}

// The middle of the largest crowd that one view can hold, sought until it no longer shifts much.
QPointF Heart(const QPolygonF& places) {
    QPointF heart = std::ranges::max(places, {}, [&](QPointF place) { return PlacesAround(place, places).size(); });
    for (int step = 0; step < HEART_STEPS; ++step) heart = Mean(PlacesAround(heart, places));
    return heart;
}

}  // namespace

QPointF GetDefaultCameraPosition(const QPolygonF& places) {
    return Mean(places);
}

double GetDefaultCameraZoom(const QPolygonF& places) {
    // The box takes in the centre of the theatre, which gives the small maps towards its rim room around them.
    QPolygonF spanned = places;
    spanned << QPointF{};
    const QRectF box = spanned.boundingRect();
    const double zoom = std::trunc(DEFAULT_ZOOM_PER_UNIT * std::max(box.width(), box.height()));
    return std::max(zoom, MapCameraController::CLOSEST_ZOOM);
}

CameraView DefaultView(const QPolygonF& places, const QPolygonF& front) {
    const double zoom = GetDefaultCameraZoom(places);
    const QPointF mean = GetDefaultCameraPosition(places);
    const bool showsTheWar = 2 * PlacesAround(mean, front, zoom).size() >= front.size();
    if (zoom < MapCameraController::WIDE_ZOOM && showsTheWar) return {mean, zoom};
    return {Heart(front.isEmpty() ? places : front), zoom};
}

CameraView ViewFitting(const QPolygonF& places, QSizeF viewport) {
    const QRectF box = places.boundingRect();
    const double heightPerWidth = viewport.isEmpty() ? 1 : viewport.height() / viewport.width();
    const double zoom = std::max(box.height(), box.width() * heightPerWidth) / 2 * FITTING_SLACK;
    return {box.center(), std::clamp(zoom, MapCameraController::CLOSEST_ZOOM, FARTHEST_ZOOM)};
}

MapCameraController::MapCameraController(Scene& scene, FrameLoop& frames, std::function<void()> moved)
    : scene_{scene}, moved_{std::move(moved)}, ticker_{frames, [this](float seconds) { Frame(seconds); }} {}

void MapCameraController::SetMap(const QPolygonF& places, QSizeF viewport, const QRectF& ground) {
    ground_ = ground;
    const CameraView whole = ViewFitting(places, viewport);
    farthestZoom_ = std::max(whole.Zoom, WIDE_ZOOM);
    // Wide enough to bring any place to the centre, and to centre the whole map when it is seen from afar.
    mapBounds_ = Padded(places.boundingRect(), EDGE_SHARE * WIDE_ZOOM) |
                 Padded({whole.Position, whole.Position}, EDGE_SHARE * farthestZoom_);
}

void MapCameraController::Show(CameraView view) {
    secondsLeft_ = 0;
    gestures_.clear();
    ticker_.Stop();
    Apply(view);
    moved_();
}

void MapCameraController::SetZoomLevel(double zoom) {
    Apply({scene_.CameraPosition(), std::clamp(zoom, CLOSEST_ZOOM, WIDE_ZOOM)});
    moved_();
}

void MapCameraController::MoveCameraSmooth(CameraView destination) {
    from_ = View();
    to_ = destination;
    secondsLeft_ = GLIDE_SECONDS;
    if (enabled_) ticker_.Start();
}

void MapCameraController::SetEnabled(bool enabled) {
    enabled_ = enabled;
    gestures_.clear();
    if (enabled_ && secondsLeft_ > 0) {
        ticker_.Start();
    } else {
        ticker_.Stop();
    }
}

void MapCameraController::Pan(QPointF fromPixel, QPointF toPixel) {
    Gather({.PanPixels = toPixel - fromPixel});
}

void MapCameraController::ZoomBy(double magnification, QPointF pixel) {
    if (magnification > 0) Gather({.Magnification = magnification, .Pivot = pixel});
}

// Steps of a pan add up, as long as no zoom comes between them. A zoom from rest, such as a notch of the wheel, is
// taken at once, so that the player sees it without waiting a frame for the loop's next tick; what follows within
// that frame waits for the tick, as do the many moves of a drag, so that a burst of gestures costs a frame a tick.
void MapCameraController::Gather(const Gesture& gesture) {
    if (!enabled_) return;
    if (gesture.Magnification != 1 && !ticker_.IsRunning()) {
        ticker_.Start();
        Take(gesture);
        return moved_();
    }
    if (!gestures_.empty() && gestures_.back().Magnification == 1) {
        gestures_.back().PanPixels += gesture.PanPixels;
        gestures_.back().Magnification = gesture.Magnification;
        gestures_.back().Pivot = gesture.Pivot;
    } else {
        gestures_.push_back(gesture);
    }
    ticker_.Start();
}

void MapCameraController::Take(const Gesture& gesture) {
    const QPointF shift = scene_.ToScene({}) - scene_.ToScene(gesture.PanPixels);
    if (!shift.isNull()) Apply({scene_.CameraPosition() + shift, scene_.CameraSize()});
    if (gesture.Magnification == 1) return;
    const CameraView now = View();
    const double zoom = std::clamp(now.Zoom / gesture.Magnification, CLOSEST_ZOOM, FarthestZoom());
    const QPointF pivot = scene_.ToScene(gesture.Pivot);
    Apply({pivot + (now.Position - pivot) * (zoom / now.Zoom), zoom});
}

double MapCameraController::FarthestZoom() const {
    const QSizeF view = scene_.ViewSize();
    if (view.isEmpty() || ground_.isEmpty()) return farthestZoom_;
    const double filling = std::min(ground_.height() / 2, ground_.width() / 2 * view.height() / view.width()) *
                           (1 - 2 * EDGE_PIXELS / view.height());
    return std::max(std::min(farthestZoom_, filling), CLOSEST_ZOOM);
}

void MapCameraController::Apply(CameraView view) {
    view.Zoom = std::min(view.Zoom, FarthestZoom());
    const QRectF limits = Padded(mapBounds_, -EDGE_SHARE * view.Zoom);
    QPointF position{Limited(view.Position.x(), limits.left(), limits.right()),
                     Limited(view.Position.y(), limits.top(), limits.bottom())};
    const QSizeF pixels = scene_.ViewSize();
    if (!pixels.isEmpty() && !ground_.isEmpty()) {
        const double unitsPerPixel = 2 * view.Zoom / pixels.height();
        const QSizeF half = pixels / 2 * unitsPerPixel + QSizeF{EDGE_PIXELS, EDGE_PIXELS} * unitsPerPixel;
        const QRectF onGround = ground_.adjusted(half.width(), half.height(), -half.width(), -half.height());
        position = {Limited(position.x(), onGround.left(), onGround.right()),
                    Limited(position.y(), onGround.top(), onGround.bottom())};
    }
    scene_.SetCamera(position, view.Zoom);
}

// Gestures during a glide still act, and the glide then overrides them.
void MapCameraController::Frame(float seconds) {
    if (gestures_.empty() && secondsLeft_ <= 0) return ticker_.Stop();
    for (const Gesture& gesture : std::exchange(gestures_, {})) Take(gesture);
    if (secondsLeft_ > 0) return Glide(seconds);
    moved_();
}

void MapCameraController::Glide(float seconds) {
    secondsLeft_ -= seconds;
    if (secondsLeft_ <= 0) return Show(to_);
    const double time = 1 - secondsLeft_ / GLIDE_SECONDS;
    const double eased = time * time * (3 - 2 * time);
    Apply({from_.Position + (to_.Position - from_.Position) * eased, std::lerp(from_.Zoom, to_.Zoom, eased)});
    moved_();
}

}  // namespace varnholt
