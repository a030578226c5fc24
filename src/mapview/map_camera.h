#pragma once

#include <QPolygonF>
#include <vector>

#include "platform/frame_loop.h"
#include "platform/scene/scene.h"

namespace varnholt {

// The zoom is half the visible height in map units.
struct CameraView {
    QPointF Position;
    double Zoom = 0;
};

// The mean of all places, and a zoom that grows with the map.
QPointF GetDefaultCameraPosition(const QPolygonF& places);
double GetDefaultCameraZoom(const QPolygonF& places);
// Where a map opens, and where the camera returns after the reports. The mean of a large map is often open sea, with
// far-off bases pulling on it, so that is seen from where the front, or else the map, is busiest. So is a small map
// whose mean lies out of sight of most of the front.
CameraView DefaultView(const QPolygonF& places, const QPolygonF& front);
// The closest view that shows all the places in a viewport of that shape.
CameraView ViewFitting(const QPolygonF& places, QSizeF viewport);

// Pans, zooms and glides a scene's camera, and keeps it over the map. The pointer reports far more steps of a gesture
// than the frame loop draws frames, so they are gathered and the camera takes them all at the next frame.
class MapCameraController {
public:
    static constexpr double CLOSEST_ZOOM = 2;
    // The farthest that a map opens at. The player may draw back until a large map is seen whole.
    static constexpr double WIDE_ZOOM = 8;

    MapCameraController(Scene& scene, FrameLoop& frames, std::function<void()> moved);

    // The camera shows nothing beyond the ground that the base map covers.
    void SetMap(const QPolygonF& places, QSizeF viewport, const QRectF& ground);
    CameraView View() const { return {scene_.CameraPosition(), scene_.CameraSize()}; }
    // At once, and ending any glide.
    void Show(CameraView view);
    void SetZoomLevel(double zoom);
    void MoveCameraSmooth(CameraView destination);

    // Off, it drops the steps of gestures that it has not yet taken.
    void SetEnabled(bool enabled);
    // The ground under the pointer stays under it.
    void Pan(QPointF fromPixel, QPointF toPixel);
    void ZoomBy(double magnification, QPointF pixel);
    // The farthest zoom at which the ground still fills the view.
    double FarthestZoom() const;

private:
    // A pan by some pixels, then a zoom about a pixel.
    struct Gesture {
        QPointF PanPixels;
        double Magnification = 1;
        QPointF Pivot;
    };

    void Gather(const Gesture& gesture);
    void Take(const Gesture& gesture);
    void Apply(CameraView view);
    void Frame(float seconds);
    void Glide(float seconds);

    Scene& scene_;
    std::function<void()> moved_;
    Ticker ticker_;
    QRectF mapBounds_;
    QRectF ground_;
    double farthestZoom_ = WIDE_ZOOM;
    CameraView from_;
    CameraView to_;
    float secondsLeft_ = 0;
    std::vector<Gesture> gestures_;
    bool enabled_ = true;
};

}  // namespace varnholt
