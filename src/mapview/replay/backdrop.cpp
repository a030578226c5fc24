/*
 * Draws the ground behind the replay, and the clouds and weather over it. Backdrop picks its
 * layers from the script and shows a small composed preview until the wanted part has been
 * rasterised on a pool thread. Paint starts that job, and Advance polls for its result and swaps
 * it in. While the picture moves, the current sheet is scaled into place each time; once it rests,
 * a copy at screen size is stamped instead.
 */
#include "mapview/replay/backdrop.h"

#include <QSvgRenderer>
#include <QThreadPool>
#include <cmath>

#include "base/numbers.h"
#include "platform/folders.h"
#include "platform/scene/canvas.h"
#include "platform/scene/scene.h"

namespace varnholt {
namespace {

constexpr double MAX_PIXELS = 5e6;
constexpr QColor RAIN_GLOOM{34, 46, 62, 55};
constexpr QColor SNOW_GLOOM{120, 130, 146, 55};
// Sets the aircraft off from the ground far below them.
constexpr QColor HIGH_HAZE{92, 126, 164, 96};
constexpr int CLOUD_BANKS = 6;
// The sizes of the three puffs that make up a bank, the largest first.
constexpr QSizeF CLOUD_PUFFS[] = {{2.8, 1.1}, {1.7, 1.0}, {1.2, 0.8}};

// One sheet of rain or snow: a tile that is repeated over the view and slides down it. Lengths are heights of the view.
class Downpour : public Node {
public:
    Downpour(const QString& tile, double tileSide, QPointF velocity)
        : picture_{Scenery().Picture(tile).File}, tileSide_{tileSide}, velocity_{velocity} {
        SetOrder(WEATHER_LAYER);
    }

protected:
    // The sheet covers the whole view wherever the camera is, so the placement plays no part.
    QRectF Bounds(const Placement&) const override { return {{}, OwningScene()->ViewSize()}; }

    void Paint(Canvas& canvas, const Placement& place) override {
        const QRectF view = Bounds(place);
        // The tile is rounded to whole pixels and its side is then derived from that number, so
        // that neighbours meet without a seam. With a view 600 high, a tile side of 0.45 and a
        // density of 1.5, this gives 405 pixels and a side of 270. At least one pixel is needed,
        // as a side of 0 would keep the loops below from ending.
        const int pixels = std::max(RoundToInt(view.height() * tileSide_ * canvas.Density()), 1);
        const QImage tile = canvas.Pictures().Get({picture_, {pixels, pixels}});
        const double side = pixels / canvas.Density();
        const QPointF slid = velocity_ * view.height() * age_;
        // std::fmod keeps the sign of the distance slid. Downwards that is positive, so one side
        // is taken off to start above the top edge; sideways it is negative and already starts
        // left of the view. A velocity to the right would leave a gap at the left edge.
        for (double y = std::fmod(slid.y(), side) - side; y < view.height(); y += side) {
            for (double x = std::fmod(slid.x(), side); x < view.width(); x += side) canvas.Stamp(tile, {x, y});
        }
    }

    void Advance(float seconds) override {
        age_ += seconds;
        Touch();
    }

private:
    QString picture_;
    double tileSide_;
    QPointF velocity_;  // Down and to the left.
    double age_ = 0;
};

// The list must not be empty. The lowest picture sets the size, and the others are stretched to
// it.
QImage ComposePreview(const QStringList& pictures, QColor overcast) {
    QImage image = PreviewOf(pictures.front());
    if (image.isNull()) return image;
    QPainter painter{&image};
    for (const QString& overlay : pictures.sliced(1)) painter.drawImage(image.rect(), PreviewOf(overlay));
    painter.fillRect(image.rect(), overcast);
    painter.end();
    return image;
}

}  // namespace

Waters WatersOf(const ReplayScript& script) {
    if (script.Ocean) return Waters::OpenSea;
    return Scenery().Backdrop(script.TerrainImageIndex).HasSea || script.HasVessels() ? Waters::Coast : Waters::None;
}

Backdrop::Backdrop(const ReplayScript& script) {
    SetOrder(BACKDROP_LAYER);
    const BackdropArt& art = Scenery().Backdrop(script.TerrainImageIndex);
    if (script.Freezing) {
        pictures_ << (script.Damaged ? art.SnowDamaged : art.Snow);
    } else {
        pictures_ << (script.Damaged ? art.Damaged : art.Regular);
    }
    // Vessels need water, so a terrain without sea gets a shore laid over it. WatersOf applies the
    // same test, and the two must agree.
    if (!art.HasSea && script.HasVessels()) pictures_ << (script.Freezing ? Scenery().SnowShore : Scenery().Shore);
    if (script.BadWeather) overcast_ = script.Freezing ? SNOW_GLOOM : RAIN_GLOOM;
    const QSizeF whole = Scenery().Plan.Size;
    // The preview spans the whole plan, centred on the origin. Its PixelsPerUnit stays 0, so it
    // does not count as sharp once Cover has asked for a real scale.
    preview_ = {{QRectF{{-whole.width() / 2, -whole.height() / 2}, whole}}, ComposePreview(pictures_, overcast_)};
    shown_ = preview_;
}

QRectF Backdrop::Bounds(const Placement& place) const {
    return place.ToPixels.mapRect(preview_.Part.Area);
}

void Backdrop::Advance(float /*seconds*/) {
    // Waiting for zero seconds only asks whether the job is done and does not hold up the frame.
    // Taking the result with get leaves the future invalid, which lets Paint start another job if
    // the wanted part has changed meanwhile.
    if (!coming_.valid() || coming_.wait_for(std::chrono::seconds{0}) != std::future_status::ready) return;
    shown_ = coming_.get();
    // Forgetting the last place makes the next Paint drop the still that was made from the old
    // sheet.
    lastPlace_ = {};
    Touch();
}

void Backdrop::Paint(Canvas& canvas, const Placement& place) {
    if (!IsSharp()) {
        shown_ = preview_;  // What was drawn for a view of another shape may not fill this one.
        if (!coming_.valid()) StartRasterising(canvas.Density());
    }
    const QRectF target = place.ToPixels.mapRect(shown_.Part.Area);
    // The first frame at a new place draws the sheet directly. If the next frame has the same
    // target, it makes the still, and later ones just stamp it.
    if (std::exchange(lastPlace_, target) != target) {
        still_ = {};
        return canvas.Painter().drawImage(target, shown_.Image);
    }
    if (still_.isNull()) KeepStill(canvas, OwningScene()->ViewSize());
    canvas.Stamp(still_, {});
}

void Backdrop::KeepStill(const Canvas& canvas, QSizeF view) {
    still_ = QImage{(view * canvas.Density()).toSize(), QImage::Format_RGB32};
    still_.fill(Qt::black);
    QPainter painter{&still_};
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // lastPlace_ is in view units while the still is in device pixels.
    painter.scale(canvas.Density(), canvas.Density());
    painter.drawImage(lastPlace_, shown_.Image);
}

// The job shares nothing with the replay, which may be skipped before it is done.
void Backdrop::StartRasterising(double density) {
    // std::bind copies its arguments, so the job owns all that it reads. The task sits behind a
    // shared pointer because it cannot be copied, and its future, unlike one from std::async, does
    // not wait when it is destroyed.
    const auto job =
        std::make_shared<std::packaged_task<Sheet()>>(std::bind(Rasterise, pictures_, overcast_, wanted_, density));
    coming_ = job->get_future();
    QThreadPool::globalInstance()->start([job] { (*job)(); });
}

Backdrop::Sheet Backdrop::Rasterise(const QStringList& pictures, QColor overcast, const Cutting& part, double density) {
    const QRectF& area = part.Area;
    // The cap holds for the sheet's whole area: one of 4 by 2 units gets at most sqrt(5e6 / 8),
    // about 790 pixels per unit, however close the camera comes.
    const double scale = std::min(part.PixelsPerUnit * density, std::sqrt(MAX_PIXELS / (area.width() * area.height())));
    QImage image{(area.size() * scale).toSize().expandedTo({1, 1}), QImage::Format_RGB32};
    image.fill(Qt::black);
    // The scene's y runs up and the image's down.
    const QSizeF whole = Scenery().Plan.Size;
    // Where the plan's upper left corner falls, measured from that of the cutting. With a plan of
    // 20 by 10 and an area whose left is -4 and bottom 3, it is (-6, -2): six units to the left
    // and two above.
    const QPointF corner{-whole.width() / 2 - area.left(), area.bottom() - whole.height() / 2};
    QPainter painter{&image};
    for (const QString& picture : pictures) {
        QSvgRenderer{AssetPath(picture)}.render(&painter, QRectF{corner * scale, whole * scale});
    }
    painter.fillRect(image.rect(), overcast);
    painter.end();
    return {part, image};
}

Node& AddClouds(Node& parent, QPointF centre, Random& dice) {
    Node& sky = parent.Add();
    sky.SetOrder(AIRCRAFT_LAYER - 2);
    sky.Add<Veil>(HIGH_HAZE).SetOrder(-1);
    std::vector<QPointF> banks;
    for (int bank = 0; bank < CLOUD_BANKS; ++bank) {
        // Each new place is drawn with the earlier banks at hand, and the bank's puffs then
        // scatter around it.
        banks.push_back(DrawApart([&] { return centre + Scatter(dice, 3.3, 3); }, banks));
        for (const QSizeF puff : CLOUD_PUFFS) {
            auto& cloud = sky.Add<Sprite>(Scenery().Picture("smoke_white").File, puff);
            cloud.SetPosition(banks.back() + Scatter(dice, 0.7, 0.2));
            cloud.SetOpacity(0.6);
        }
    }
    return sky;
}

void AddWeather(Node& parent, const ReplayScript& script) {
    if (!script.BadWeather) return;
    if (script.Freezing) {
        // Speeds are in view heights a second, so this sheet takes about eight seconds to fall
        // through the view. The second one has larger flakes that fall faster and are fainter.
        parent.Add<Downpour>("snow_tile", 0.45, QPointF{-0.03, 0.12});
        parent.Add<Downpour>("snow_tile", 0.8, QPointF{-0.09, 0.22}).SetOpacity(0.7);
    } else {
        parent.Add<Downpour>("rain_tile", 0.55, QPointF{-0.4, 1.5});
    }
}

}  // namespace varnholt
