/*
 * Turns a source, a pixel size and a tint into finished pixels, made on request or in batches by
 * the thread pool. For a batch, requests made while listing are noted, MakeListed groups them into
 * one job for each source, and TakeMade blocks on the futures and stores what they return. The
 * jobs work on their own files and images and never touch the caches, which therefore have no
 * lock.
 */
#include "platform/scene/picture_cache.h"

#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <map>
#include <mutex>

#include "platform/folders.h"

namespace varnholt {
namespace {

// Counts bytes of pixels: an image of 1024 by 1024 at 4 bytes a pixel takes 4 MiB, so sixteen fill
// the budget.
constexpr qsizetype IMAGE_BUDGET_BYTES = 64 << 20;
constexpr qsizetype MAX_PARSED_DRAWINGS = 300;

// Needs 32 bits a pixel. A channel of 200 under a tint of 128 becomes 200 * 128 / 255 = 100. No
// channel grows and alpha stays, so premultiplied pixels remain valid; the tint's own alpha is
// ignored. scanLine detaches the image, so a cached one that shares its pixels is not altered.
QImage Tinted(QImage image, QRgb tint) {
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (QRgb* pixel = row; pixel != row + image.width(); ++pixel) {
            *pixel = qRgba(qRed(*pixel) * qRed(tint) / 255, qGreen(*pixel) * qGreen(tint) / 255,
                           qBlue(*pixel) * qBlue(tint) / 255, qAlpha(*pixel));
        }
    }
    return image;
}

QImage LoadRaster(const QString& source) {
    QImage image{AssetPath(source)};
    // A failed read still gives a picture that is not null, since MakeAllOf takes a null raster to
    // mean a vector source.
    if (image.isNull()) {
        qWarning("Unable to read the picture %s", qUtf8Printable(source));
        return BlankImage({1, 1});
    }
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

void DrawSoftDot(QPainter& painter, QSize pixels) {
    QRadialGradient glow{0.5, 0.5, 0.5};
    // Coordinates run from 0 to 1 across the filled rectangle, so the rim meets its edges at any
    // size.
    glow.setCoordinateMode(QGradient::ObjectMode);
    glow.setStops({{0, Qt::white}, {0.45, QColor{255, 255, 255, 190}}, {1, QColor{255, 255, 255, 0}}});
    painter.fillRect(QRect{{}, pixels}, glow);
}

// The drawing is the parsed file, and null for the soft dot.
QImage Rendered(QSvgRenderer* drawing, QSize pixels) {
    QImage image = BlankImage(pixels);
    QPainter painter{&image};
    if (drawing) {
        drawing->render(&painter, image.rect());
    } else {
        DrawSoftDot(painter, pixels);
    }
    return image;
}

}  // namespace

size_t qHash(const PictureCache::Key& key, size_t seed) {
    return qHashMulti(seed, key.Source, key.Pixels.width(), key.Pixels.height(), key.Tint);
}

QImage BlankImage(QSize pixels) {
    QImage image{pixels, QImage::Format_ARGB32_Premultiplied};
    image.fill(Qt::transparent);
    return image;
}

PictureCache::PictureCache() : images_{IMAGE_BUDGET_BYTES}, drawings_{MAX_PARSED_DRAWINGS} {}

QImage PictureCache::Find(const Key& key) const {
    const QImage* image = images_.object(key);
    return image ? *image : QImage{};
}

QImage PictureCache::Get(const Key& key) {
    // A request without a valid size is met even while listing, because NaturalSize reads the size
    // from the result.
    if (!listing_ || !key.Pixels.isValid() || images_.contains(key)) return Get(key, [&] { return Make(key); });
    listed_.push_back(key);
    return BlankImage(key.Pixels);
}

QImage PictureCache::Get(const Key& key, const std::function<QImage()>& make) {
    if (const QImage* known = images_.object(key)) return *known;
    QImage image = make();
    // Making can ask for other pictures first: a tinted, scaled raster with nothing cached counts
    // three, the stored file, the white copy and the tinted one.
    ++made_;
    // The cache deletes an image that exceeds its whole budget, so the caller gets the local copy.
    images_.insert(key, new QImage{image}, image.sizeInBytes());
    return image;
}

// The file is read anew, as a drawing must not be shared between threads, and handed to the cache's thread.
PictureCache::Batch PictureCache::MakeAllOf(const QString& source, const std::vector<Key>& keys, QThread* home) {
    Batch batch{.Source = source};
    QImage raster;
    if (!IsVector(source)) {
        raster = LoadRaster(source);
    } else if (source != SOFT_DOT) {
        batch.Drawing = std::make_unique<QSvgRenderer>(AssetPath(source));
    }
    for (const Key& key : keys) {
        QImage image = raster.isNull() ? Rendered(batch.Drawing.get(), key.Pixels)
                                       : raster.scaled(key.Pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        batch.Pictures.emplace_back(key, key.Tint == WHITE ? image : Tinted(image, key.Tint));
    }
    // Only the thread that a QObject lives in may move it elsewhere, so this happens inside the
    // job.
    if (batch.Drawing) batch.Drawing->moveToThread(home);
    return batch;
}

void PictureCache::MakeListed() {
    listing_ = false;
    std::map<QString, std::vector<Key>> bySource;
    for (const Key& key : std::exchange(listed_, {})) {
        std::vector<Key>& keys = bySource[key.Source];
        // A blank is not cached, so forty nodes showing one picture note the same key forty times.
        if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
    }
    for (auto& [source, keys] : bySource) {
        // A packaged task cannot be copied, but the pool's std::function must be, hence the shared
        // pointer.
        auto job = std::make_shared<std::packaged_task<Batch()>>(
            std::bind(MakeAllOf, source, std::move(keys), QThread::currentThread()));
        coming_.push_back(job->get_future());
        QThreadPool::globalInstance()->start([job] { (*job)(); });
    }
}

void PictureCache::TakeMade() {
    for (std::future<Batch>& coming : std::exchange(coming_, {})) {
        Batch batch = coming.get();
        for (auto& [key, image] : batch.Pictures) {
            // Read before the move empties the image.
            const qsizetype bytes = image.sizeInBytes();
            images_.insert(key, new QImage{std::move(image)}, bytes);
        }
        if (batch.Drawing && !drawings_.contains(batch.Source)) drawings_.insert(batch.Source, batch.Drawing.release());
    }
}

QSizeF PictureCache::NaturalSize(const QString& source) {
    if (source == SOFT_DOT) return {1, 1};
    return IsVector(source) ? Drawing(source).viewBoxF().size() : QSizeF{Get({source, {}}).size()};
}

QRectF PictureCache::InkShare(const QString& source) {
    constexpr int MEASURED_SIDE = 1024;
    static std::mutex guard;
    static std::map<QString, QRectF> measured;
    // Held while measuring too, so that threads asking for the same source measure it once.
    const std::scoped_lock lock{guard};
    if (const auto known = measured.find(source); known != measured.end()) return known->second;
    QRectF share{0, 0, 1, 1};
    if (IsVector(source) && source != SOFT_DOT) {
        QSvgRenderer drawing{AssetPath(source)};
        const QImage image = Rendered(&drawing, {MEASURED_SIDE, MEASURED_SIDE});
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(row[x]) > 0) ink |= QRect{x, y, 1, 1};
        }
        // Ink in columns 256 to 767 gives a left of 0.25 and a width of 512 / 1024 = 0.5.
        if (!ink.isNull()) share = QRectF{QPointF{ink.topLeft()} / MEASURED_SIDE, QSizeF{ink.size()} / MEASURED_SIDE};
    }
    return measured[source] = share;
}

QImage PictureCache::Make(const Key& key) {
    // The white picture is cached on the way, so a second tint costs only the multiplication.
    if (key.Tint != WHITE) return Tinted(Get({key.Source, key.Pixels}), key.Tint);
    if (!IsVector(key.Source)) {
        if (!key.Pixels.isValid()) return LoadRaster(key.Source);
        return Get({key.Source, {}}).scaled(key.Pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return Rendered(key.Source == SOFT_DOT ? nullptr : &Drawing(key.Source), key.Pixels);
}

// The cache owns the drawing and may evict it at a later insertion, so the reference is for
// immediate use.
QSvgRenderer& PictureCache::Drawing(const QString& source) {
    if (!drawings_.contains(source)) drawings_.insert(source, new QSvgRenderer{AssetPath(source)});
    return *drawings_.object(source);
}

}  // namespace varnholt
