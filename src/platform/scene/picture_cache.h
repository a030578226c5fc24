#pragma once

#include <QCache>
#include <QColor>
#include <QImage>
#include <QSvgRenderer>
#include <functional>
#include <future>
#include <memory>
#include <vector>

class QThread;

namespace varnholt {

// Pictures ready to be copied to the screen, kept by size and tint within a fixed amount of memory.
// A source is an SVG or raster file, given relative to the assets folder or by an absolute path.
class PictureCache {
public:
    struct Key {
        QString Source;
        QSize Pixels;
        QRgb Tint = WHITE;

        bool operator==(const Key&) const = default;
    };

    static constexpr QRgb WHITE = 0xffffffff;
    // A built-in source: a white dot that fades toward its rim.
    static constexpr char SOFT_DOT[] = "<soft dot>";

    PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;
    // A scene that goes before its next frame still waits for the pictures it asked for, so that no thread is left
    // drawing for it.
    ~PictureCache() { TakeMade(); }

    // An invalid size asks for a raster file as it is stored. The tint multiplies the colours.
    QImage Get(const Key& key);
    QImage Get(const Key& key, const std::function<QImage()>& make);
    // Null unless the picture is ready.
    QImage Find(const Key& key) const;
    // How many pictures have been made at the moment they were asked for.
    int MadeOnDemand() const { return made_; }

    // While listing, a picture of a file that is not ready is noted rather than made, and a blank one of its size
    // stands in for it. Pictures made otherwise, such as lettering, are made as usual.
    void StartListing() { listing_ = true; }
    // Has the pictures noted since the listing started made in the pool of threads, one file to a thread.
    void MakeListed();
    // Waits for the pictures that are being made and keeps them.
    void TakeMade();

    // The size that the file itself states.
    QSizeF NaturalSize(const QString& source);
    // Of a drawing's square, what its paint covers, as shares of the square's side: read once from a large picture of
    // it, to the next of its pixels, so that at the few pixels of a small picture it tells which of them the paint
    // reaches into. The whole square for any other source.
    static QRectF InkShare(const QString& source);
    static bool IsVector(const QString& source) { return source.endsWith(u".svg") || source == SOFT_DOT; }

private:
    QImage Make(const Key& key);
    QSvgRenderer& Drawing(const QString& source);

    // The pictures of one file, and the file as it was read, to be drawn at other sizes later.
    struct Batch {
        QString Source;
        std::unique_ptr<QSvgRenderer> Drawing;
        std::vector<std::pair<Key, QImage>> Pictures;
    };

    static Batch MakeAllOf(const QString& source, const std::vector<Key>& keys, QThread* home);

    QCache<Key, QImage> images_;
    QCache<QString, QSvgRenderer> drawings_;
    int made_ = 0;
    bool listing_ = false;
    std::vector<Key> listed_;
    std::vector<std::future<Batch>> coming_;
};

size_t qHash(const PictureCache::Key& key, size_t seed = 0);

QImage BlankImage(QSize pixels);

}  // namespace varnholt
