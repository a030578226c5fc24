#pragma once

#include <QObject>
#include <cmath>
#include <map>
#include <vector>

#include <QtQml/qqmlregistration.h>

#include "mapview/forces.h"
#include "mapview/land_mask.h"
#include "mapview/layout_plan.h"
#include "mapview/layouts_ahead.h"
#include "mapview/map_camera.h"
#include "mapview/overlays.h"
#include "platform/scene/scene.h"
#include "platform/services.h"

namespace varnholt {

class BaseMap;
class LocationMarker;
class TerritoryShading;

// The campaign map of the game screen and the editor. QML shows it with `MapArea { map: ... }`.
// The world must outlive it. The map style and the label switch are read from the options.
class MapView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The map belongs to a screen's controller")
    Q_PROPERTY(varnholt::Scene* scene READ MapScene CONSTANT)

public:
    // The zoom is half the visible height in map units. This is the closest, at which battles are reviewed.
    static constexpr double CLOSEST_ZOOM = MapCameraController::CLOSEST_ZOOM;
    // What one notch of the wheel zooms by.
    static constexpr double WHEEL_MAGNIFICATION = 1.22;

    MapView(Services& services, World& world);

    // Draws the world's locations anew, with no forces, from the default view. Due whenever they have been replaced.
    void Rebuild();
    // A large map holds several wars. Makes the default view the one in which most of this player's troops fight.
    void OpenOnWarOf(const GameLogic& game, int player);
    void UpdateMapStyle();

    // The markers and the front show the moment of the last of these calls, however the world has changed since.
    // Both also read each location's holder, size, damage and supply role.
    void UpdateUnitIcons(const GameLogic& game, Side viewer, int activePlayer);
    void ShowMarkers(const PerLocation<MarkerState>& states);
    // Tints a location's side icon until the colours are reset.
    void SetIconColour(const Location& location, QColor colour);
    void ResetIconColours();

    // Null hides the highlight.
    void SetHighlight(const Location* location);

    // One circle of each kind at a time. Its icons stand side by side on it, at its top where they cover no place.
    void ShowRangeCircle(RangeKind kind, const Location& centre, float kilometres, const std::vector<RangeIcon>& icons);
    void ResetRangeCircles();

    // Each call replaces the arrows on the map: those already there stay, new ones grow, the rest go.
    // Call again after orders were given or deleted.
    void ShowOrdersOf(const GameLogic& game, Side side);
    // For the review: both sides' orders that are aimed at the location.
    void ShowOrdersInto(const GameLogic& game, const Location& target);
    void ClearArrows();

    void MoveCameraSmooth(const Location& destination, double zoom = CLOSEST_ZOOM);
    void MoveCameraToDefault();
    // At once, with no glide.
    void CentreOn(const Location& location, double zoom = CLOSEST_ZOOM);
    // Glides to the location at the present zoom, unless it is in plain view already.
    void BringIntoView(const Location& location);
    // What the camera shows now, to be shown again at once later.
    CameraView View() const { return camera_.View(); }
    void Show(CameraView view) { camera_.Show(view); }
    // Makes these places the default view and shows them at once.
    void Frame(const std::vector<const Location*>& places);
    // Off while a window covers the map: gestures do nothing and a glide waits.
    void SetCameraEnabled(bool enabled);

    // In the pixels of the `MapArea`; outside it when the location is out of view.
    QPointF ScreenPosition(const Location& location) const;
    Scene* MapScene() { return &scene_; }
    // How often the markers have been laid out: each time searches the whole crowd for room.
    int Layouts() const { return layouts_; }
    // How many of them were not asked for ahead (see `LayoutsAhead`), and so were made from the start by the window's
    // thread.
    int LayoutsMadeOnTheSpot() const { return madeOnTheSpot_; }
    // How far the places now stand apart against the zoom at which the markers were laid out: 1 there, more as the
    // view has zoomed in since, up to the next layout.
    double Stretch() const { return laidOutSpread_ > 0 ? Spread() / laidOutSpread_ : 1; }

signals:
    void LocationClicked(varnholt::Location* location);
    // A tap that hit no marker.
    void BackgroundClicked();
    // Screen positions have changed.
    void CameraMoved();

private:
    void ListenToGestures();
    void OpenOn(const QPolygonF& front);
    void AddRoads();
    void AddMarkers();
    void ShowArrows(const std::set<OrderLeg>& legs);
    void Animate(float seconds);
    void Tap(QPointF pixel);
    void FollowCamera();
    void FitToZoom();
    void LayOut();
    void LayOutAt(double spread);
    void LayOutAhead();
    std::optional<ZoomStep> StepFrom(double step, bool nearer) const;
    double NoCloserThanShown(double spread) const;
    void PlaceBadges();
    // Interface units to one map unit.
    double Spread() const { return scene_.PixelsPerUnit() / services_.Layout.Unit(); }
    // As from farthest off: the view never shows the places closer together.
    double LeastSpread() const {
        return scene_.ViewSize().height() / (2 * camera_.FarthestZoom()) / services_.Layout.Unit();
    }
    LocationMarker& MarkerOf(const Location& location) { return *markers_.at(location.LocationManagerIndex); }

    Services& services_;
    World& world_;
    const LandMask land_ = LandMask::OfBaseMaps();
    Scene scene_;
    MapCameraController camera_;
    Ticker animation_;
    CameraView defaultView_;
    double fittedPixelsPerUnit_ = 0;
    bool zoomingIn_ = false;  // As the view last zoomed.
    // The markers were last laid out for the zoom's step `laidOutStep_`, with the places as far apart as at
    // `laidOutSpread_`, and that layout holds up to `holdsUntil_`. `stepLayouts_`: the spreads of all the layouts
    // within that step.
    double laidOutStep_ = 0;
    double laidOutSpread_ = 0;
    double holdsUntil_ = INFINITY;
    std::vector<double> stepLayouts_;
    std::vector<MarkerLayout> laidOut_;
    LayoutRequest laidOutFor_;  // What `laidOut_` was laid out for.
    LayoutsAhead ahead_;
    // While the map is built, its markers show nothing yet, and are laid out only once they are shown.
    bool building_ = false;
    int layouts_ = 0;
    int madeOnTheSpot_ = 0;

    // The scene owns the nodes.
    NodeRef<BaseMap> ground_;
    LineBundle* roads_ = nullptr;
    TerritoryShading* frontline_ = nullptr;
    LocationHighlight* highlight_ = nullptr;
    LocationMarker* selected_ = nullptr;
    std::vector<LocationMarker*> markers_;
    std::map<RangeKind, RangeCircleRenderer*> circles_;
    std::map<OrderLeg, OrderArrow*> arrows_;
};

}  // namespace varnholt
