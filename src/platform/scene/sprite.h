#pragma once

#include <QColor>
#include <QImage>

#include "platform/scene/node.h"

namespace varnholt {

class SpriteMask;

// An SVG or raster file, named relative to the assets folder and centred on the node. With no picture it draws nothing.
// The file is first read when the sprite comes into view.
class Sprite : public Node {
public:
    explicit Sprite(QString picture = {}, QSizeF size = {1, 1}) : picture_{std::move(picture)}, size_{size} {}

    const QString& Picture() const { return picture_; }
    void SetPicture(const QString& picture) { Change(picture_, picture); }
    QSizeF Size() const { return size_; }
    void SetSize(QSizeF size) { Change(size_, size); }
    // Multiplies the picture's colours and alpha.
    QColor Tint() const { return tint_; }
    void SetTint(QColor tint) { Change(tint_, tint); }
    void SetFlipped(bool leftToRight) { Change(flipped_, leftToRight); }
    // For a sprite that creeps or keeps changing size: it is placed between pixels, for a little less sharpness.
    void SetGliding(bool gliding) { Change(gliding_, gliding); }
    void SetMask(SpriteMask& mask);

protected:
    QRectF Bounds(const Placement& place) const override;
    void Paint(Canvas& canvas, const Placement& place) override;

private:
    QTransform Frame(const QTransform& toPixels) const;
    QImage DrawAlone(Canvas& canvas, const QTransform& toPixels, QRect area) const;
    void PaintMasked(Canvas& canvas, const Placement& place) const;

    QString picture_;
    QSizeF size_;
    QColor tint_{Qt::white};
    NodeRef<SpriteMask> mask_;
    bool flipped_ = false;
    bool gliding_ = false;
};

// Never seen itself: it hides the sprites that name it wherever its picture's alpha reaches the cut-off.
class SpriteMask : public Sprite {
public:
    using Sprite::Sprite;

    double AlphaCutoff() const { return alphaCutoff_; }
    void SetAlphaCutoff(double cutoff) { Change(alphaCutoff_, cutoff); }

protected:
    void Paint(Canvas&, const Placement&) override {}

private:
    double alphaCutoff_ = 1;
};

// An image made by the program, stretched smoothly over a rectangle centred on the node. Its first row is the top one.
class Texture : public Node {
public:
    const QImage& Image() const { return image_; }
    void SetImage(QImage image);
    void SetSize(QSizeF size) { Change(size_, size); }

protected:
    QRectF Bounds(const Placement& place) const override;
    void Paint(Canvas& canvas, const Placement& place) override;

private:
    QTransform Frame(const Placement& place) const;

    QImage image_;
    QImage premultiplied_;
    QSizeF size_{1, 1};
};

}  // namespace varnholt
