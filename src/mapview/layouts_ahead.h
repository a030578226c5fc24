#pragma once

#include <QThreadPool>
#include <atomic>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "mapview/layout_plan.h"

namespace varnholt {

// A step of the zoom: the places as far apart as `Spread`, and shown in the detail of `DetailSpread`.
struct ZoomStep {
    double Spread = 0;
    double DetailSpread = 0;
};

// The request of the step after the one `laidOut` for, which starts from where that one's parts stood.
LayoutRequest StepOn(LayoutRequest laidOut, std::span<const MarkerLayout> layouts, ZoomStep step);

// Lays the map out ahead, beside the window's thread, for the zooms that the player is likely to reach next: a layout
// takes as long as several frames of the zoom take to draw, and a frame that waits for one shows the zoom stutter.
// A layout depends on nothing but its request, so the one made ahead for the very request that the map then asks for
// is the layout that the map would have made itself; for any other request, the map lays out as before.
class LayoutsAhead {
public:
    LayoutsAhead();
    // Waits for the layout being made, which reads only its own request.
    ~LayoutsAhead();

    // Begins to lay out each request, in their order, and drops those not yet begun. `beyond`: the step after the
    // first request's, the way the view zooms, laid out from the first's layout as soon as that is made. A request
    // for it once the first is taken is the one begun then.
    void Begin(std::vector<LayoutRequest> requests, std::optional<ZoomStep> beyond = std::nullopt);
    // The layout of the request where one was begun for it, waiting for it while it is still being made; and drops
    // all the others not yet begun.
    std::optional<LayoutResult> Take(const LayoutRequest& request);
    // How many layouts were begun, on the threads beside.
    int Begun() const { return begun_; }

private:
    struct Ahead;
    void GoBeyond(const std::shared_ptr<Ahead>& ahead, ZoomStep step);
    std::shared_ptr<Ahead> BeginBeyond(Ahead& ahead, const LayoutResult& result, ZoomStep step);
    void Make(std::shared_ptr<Ahead> ahead);
    void DropWaiting();

    std::vector<std::shared_ptr<Ahead>> ahead_;
    // Of the step after the one last taken, begun from it.
    std::shared_ptr<Ahead> beyond_;
    std::atomic<int> begun_ = 0;
    QThreadPool pool_;
};

}  // namespace varnholt
