#include "mapview/replay/backdrop.h"

#include <QSvgRenderer>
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
constexpr int CLOUD_BANKS = 6;
constexpr QSizeF CLOUD_PUFFS[] = {{2.8, 1.1}, {1.7, 1.0}, {1.2, 0.8}};

// One sheet of rain or snow: a tile that is repeated over the view and slides down it. Lengths are heights of the view.
class Downpour : public Node {
public:
    Downpour(const QString& tile, double tileSide, QPointF velocity)
        : picture_{Scenery().Picture(tile).File}, tileSide_{tileSide}, velocity_{velocity} {
        SetOrder(WEATHER_LAYER);
    }

protected:
    QRectF Bounds(const Placement&) const override { return {{}, OwningScene()->ViewSize()}; }

    void Paint(Canvas& canvas, const Placement& place) override {
        const QRectF view = Bounds(place);
        const int pixels = std::max(RoundToInt(view.height() * tileSide_ * canvas.Density()), 1);
        const QImage tile = canvas.Pictures().Get({picture_, {pixels, pixels}});
        const double side = pixels / canvas.Density();
        const QPointF slid = velocity_ * view.height() * age_;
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
    if (!art.HasSea && script.HasVessels()) pictures_ << (script.Freezing ? Scenery().SnowShore : Scenery().Shore);
    if (script.BadWeather) overcast_ = script.Freezing ? SNOW_GLOOM : RAIN_GLOOM;
}

void Backdrop::Cover(const QRectF& area, double pixelsPerUnit) {
    if (area == area_ && pixelsPerUnit == pixelsPerUnit_) return;
    area_ = area;
    pixelsPerUnit_ = pixelsPerUnit;
    image_ = still_ = {};
    Touch();
}

QRectF Backdrop::Bounds(const Placement& place) const {
    return place.ToPixels.mapRect(area_);
}

void Backdrop::Paint(Canvas& canvas, const Placement& place) {
    if (image_.isNull()) Rasterise(canvas.Density());
    const QRectF target = Bounds(place);
    if (std::exchange(lastPlace_, target) != target) {
        still_ = {};
        return canvas.Painter().drawImage(target, image_);
    }
    if (still_.isNull()) KeepStill(canvas, OwningScene()->ViewSize());
    canvas.Stamp(still_, {});
}

void Backdrop::KeepStill(const Canvas& canvas, QSizeF view) {
    still_ = QImage{(view * canvas.Density()).toSize(), QImage::Format_RGB32};
    still_.fill(Qt::black);
    QPainter painter{&still_};
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(canvas.Density(), canvas.Density());
    painter.drawImage(lastPlace_, image_);
}

void Backdrop::Rasterise(double density) {
    const double scale = std::min(pixelsPerUnit_ * density, std::sqrt(MAX_PIXELS / (area_.width() * area_.height())));
    image_ = QImage{(area_.size() * scale).toSize().expandedTo({1, 1}), QImage::Format_RGB32};
    image_.fill(Qt::black);
    // The scene's y runs up and the image's down.
    const QSizeF whole = Scenery().Plan.Size;
    const QPointF corner{-whole.width() / 2 - area_.left(), area_.bottom() - whole.height() / 2};
    QPainter painter{&image_};
    for (const QString& picture : std::as_const(pictures_)) {
        QSvgRenderer{AssetPath(picture)}.render(&painter, QRectF{corner * scale, whole * scale});
    }
    painter.fillRect(image_.rect(), overcast_);
}

Node& AddClouds(Node& parent, QPointF centre, Random& dice) {
    Node& sky = parent.Add();
    sky.SetOrder(AIRCRAFT_LAYER - 2);
    std::vector<QPointF> banks;
    for (int bank = 0; bank < CLOUD_BANKS; ++bank) {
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
        parent.Add<Downpour>("snow_tile", 0.45, QPointF{-0.03, 0.12});
        parent.Add<Downpour>("snow_tile", 0.8, QPointF{-0.09, 0.22}).SetOpacity(0.7);
    } else {
        parent.Add<Downpour>("rain_tile", 0.55, QPointF{-0.4, 1.5});
    }
}

}  // namespace varnholt
