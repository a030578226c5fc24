#include "support/drawn_markers.h"

#include <QHashFunctions>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <unordered_map>

#include "mapview/marker.h"
#include "mapview/overlays.h"
#include "platform/scene/picture_cache.h"
#include "platform/scene/sprite.h"
#include "platform/scene/text.h"

namespace varnholt {
namespace {

// Whatever the scene paints differs from this.
constexpr QRgb UNPAINTED = 0xff00ff;
// Around what is measured, so that ink that reaches the picture's edge shows that the picture was too small.
constexpr double BORDER = 2;
const char* const ARMY_PICTURE = "art/markers/army.svg";

// The scene's camera as it paints with it: its pixels to the unit, y up, the origin on the pixel where it shows it.
QTransform CameraOf(Scene& scene) {
    const double scale = scene.PixelsPerUnit();
    const QPointF origin = scene.ToPixel({});
    return {scale, 0, 0, -scale, origin.x(), origin.y()};
}

// Each node's mapping to the view's pixels is multiplied out from the camera down, as the scene paints it, so that a
// text whose size on the screen lies on a half pixel is measured at the size to which the screen rounds it.
QTransform ToPixels(const Node& node, const QTransform& parentToPixels) {
    return node.LocalTransform() * parentToPixels;
}

QTransform RootToPixels(Scene& scene) {
    return ToPixels(scene.Root(), CameraOf(scene));
}

// The pixels of the picture that are painted, or null. Its rows are read from the top and from the bottom to the
// first that is painted, and each row between them only from its ends to the box found so far.
QRect PaintedPixels(const QImage& picture) {
    const int width = picture.width();
    const auto row = [&](int y) { return reinterpret_cast<const QRgb*>(picture.constScanLine(y)); };
    const auto painted = [](QRgb pixel) { return (pixel & 0xffffff) != UNPAINTED; };
    const auto rowIsPainted = [&](int y) { return std::any_of(row(y), row(y) + width, painted); };
    int top = 0;
    while (top < picture.height() && !rowIsPainted(top)) ++top;
    if (top == picture.height()) return {};
    int bottom = picture.height() - 1;
    while (!rowIsPainted(bottom)) --bottom;
    int left = width;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const QRgb* pixels = row(y);
        left = int(std::find_if(pixels, pixels + left, painted) - pixels);
        for (int x = width - 1; x > right; --x) {
            if (painted(pixels[x])) right = x;
        }
    }
    return {QPoint{left, top}, QPoint{right, bottom}};
}

// The ink of a picture or a text as the scene paints it, around the pixel on which it is placed: the same node
// painted alone, at the same size on screen, by a scene of its own. The picture reaches `reach` beyond that pixel on
// each side, and twice as far where the ink touches its edge, so that a short guess of the size cannot cut the ink.
QRectF InkAround(QSizeF reach, double pixelsPerUnit, const std::function<Node&(Node&)>& copy) {
    for (QSize half = (reach + QSizeF{BORDER, BORDER}).toSize();; half *= 2) {
        const QSize view = half * 2;
        Scene alone;
        alone.SetBackground(QColor::fromRgb(UNPAINTED));
        alone.SetViewSize(view);
        alone.SetCamera({}, half.height());  // a pixel to the unit, the origin on a pixel's corner
        copy(alone.Root()).SetScale(pixelsPerUnit);
        const QRect ink = PaintedPixels(alone.Render());
        if (ink.isNull()) return {};
        if (QRect{{}, view}.adjusted(1, 1, -1, -1).contains(ink)) return QRectF{ink}.translated(-alone.ToPixel({}));
    }
}

// Looked up for every part of every marker at every look, so by hash rather than by comparing texts.
struct KeyHash {
    template <class... Parts>
    size_t operator()(const std::tuple<Parts...>& key) const {
        return std::apply([](const Parts&... parts) { return size_t(qHashMulti(0, parts...)); }, key);
    }
};

// What is painted alike is measured once. The scene paints a text at a whole number of pixels, and a drawing at its
// size rounded to whole pixels; a raster picture it sets on whole pixels at each edge, which the exact size decides.
template <class Key>
QRectF Measured(const Key& key, const std::function<QRectF()>& measure) {
    static std::unordered_map<Key, QRectF, KeyHash> measured;
    if (const auto known = measured.find(key); known != measured.end()) return known->second;
    return measured[key] = measure();
}

QRectF TextInk(const QString& content, const TextStyle& style, double pixelsPerUnit) {
    const int pixels = Text::PaintedPixels(std::clamp(style.Height * pixelsPerUnit, style.MinPixels, style.MaxPixels));
    const std::tuple key{
        content, int(style.Weight), style.Italic, style.Colour.rgba(), style.Outline.rgba(), style.Anchor.toInt(),
        pixels};
    return Measured(key, [&] {
        Text alone{content, style};
        // Wherever the anchor lies, the text does not reach farther from it than its whole width and height.
        const QSizeF reach = QSizeF{alone.WidthInEms() + 1, 2} * pixels;
        return InkAround(reach, pixelsPerUnit, [&](Node& root) -> Node& { return root.Add<Text>(content, style); });
    });
}

QRectF SpriteInk(const QString& picture, QSizeF size, QColor tint, double pixelsPerUnit) {
    const QSizeF pixels = size * pixelsPerUnit;
    const QSize painted = PictureCache::IsVector(picture) ? pixels.toSize() : (pixels * 1000).toSize();
    const std::tuple key{picture, tint.rgba(), painted.width(), painted.height()};
    return Measured(key, [&] {
        return InkAround(pixels / 2, pixelsPerUnit, [&](Node& root) -> Node& {
            auto& alone = root.Add<Sprite>(picture, size);
            alone.SetTint(tint);
            return alone;
        });
    });
}

QRectF Placed(const QRectF& around, const QTransform& toPixels) {
    return around.isNull() ? around : around.translated(toPixels.map(QPointF{}));
}

QRectF InkOf(const Text& text, const QTransform& toPixels) {
    if (text.Content().isEmpty()) return {};
    return Placed(TextInk(text.Content(), text.Style(), ScaleY(toPixels)), toPixels);
}

QRectF InkOf(const Sprite& sprite, const QTransform& toPixels) {
    if (sprite.Picture().isEmpty()) return {};
    return Placed(SpriteInk(sprite.Picture(), sprite.Size(), sprite.Tint(), ScaleY(toPixels)), toPixels);
}

// Every picture and text under the node that is painted.
QRectF DrawnUnder(const Node& node, const QTransform& toPixels) {
    QRectF drawn;
    for (const Node* child : node.Children()) {
        if (!child->IsActive()) continue;
        const QTransform childToPixels = ToPixels(*child, toPixels);
        if (const auto* text = dynamic_cast<const Text*>(child)) drawn |= InkOf(*text, childToPixels);
        if (const auto* sprite = dynamic_cast<const Sprite*>(child)) drawn |= InkOf(*sprite, childToPixels);
        drawn |= DrawnUnder(*child, childToPixels);
    }
    return drawn;
}

// The icon is the largest picture centred on the place; the badges beside it do not count.
double RimOf(const Node& icon, const QTransform& toPixels) {
    double radius = 0;
    for (const Node* child : icon.Children()) {
        const auto* sprite = dynamic_cast<const Sprite*>(child);
        if (!sprite || !sprite->IsActive() || sprite->Picture().isEmpty() || !sprite->Position().isNull()) continue;
        radius = std::max(radius, InkOf(*sprite, ToPixels(*sprite, toPixels)).width() / 2);
    }
    return radius;
}

}  // namespace

double DrawnCounterWidth(Scene& scene) {
    for (const Node* node : scene.Root().Children()) {
        if (!dynamic_cast<const LocationMarker*>(node)) continue;
        // At its full size a counter is drawn at the marker's own scale.
        const double side = LocationMarker::CounterWidth();
        return SpriteInk(ARMY_PICTURE, {side, side}, Qt::white, ScaleY(ToPixels(*node, RootToPixels(scene)))).width();
    }
    return 0;
}

std::vector<QRectF> DrawnBadges(Scene& scene) {
    std::vector<QRectF> badges;
    const QTransform rootToPixels = RootToPixels(scene);
    for (const Node* node : scene.Root().Children()) {
        if (dynamic_cast<const RangeCircleRenderer*>(node) && node->IsActive())
            badges.push_back(DrawnUnder(*node, ToPixels(*node, rootToPixels)));
    }
    return badges;
}

std::vector<DrawnMarker> DrawnMarkers(Scene& scene) {
    std::vector<DrawnMarker> drawn;
    const QTransform rootToPixels = RootToPixels(scene);
    for (const Node* node : scene.Root().Children()) {
        const auto* marker = dynamic_cast<const LocationMarker*>(node);
        if (!marker) continue;
        // The marker's own parts, in the order in which it makes them: its icon, its row of counters, its name, the
        // leader to its name and the leader to its counters.
        const std::vector<Node*> parts = marker->Children();
        const Node& icon = *parts.at(0);
        const Node& counters = *parts.at(1);
        const auto& name = dynamic_cast<const Text&>(*parts.at(2));
        const QTransform markerToPixels = ToPixels(*marker, rootToPixels);
        const QTransform countersToPixels = ToPixels(counters, markerToPixels);
        DrawnMarker& entry = drawn.emplace_back();
        entry.Name = name.Content().toStdString();
        entry.Centre = markerToPixels.map(QPointF{});
        entry.Radius = icon.IsActive() ? RimOf(icon, ToPixels(icon, markerToPixels)) : 0;
        if (!marker->IsActive()) continue;
        const QRectF nameInk = InkOf(name, ToPixels(name, markerToPixels));
        if (name.IsActive()) entry.NameInk = nameInk;
        if (!name.IsActive()) entry.UnshownName = nameInk.size();
        if (counters.IsActive()) entry.Counters = DrawnUnder(counters, countersToPixels);
        // A row left out keeps its counters, hidden, at the size at which it was last tried.
        if (!counters.IsActive())
            entry.UnshownWidth = DrawnUnder(counters, countersToPixels).width() / counters.Scale().x();
        for (const Node* counter : counters.IsActive() ? counters.Children() : std::vector<Node*>{}) {
            const auto* picture = dynamic_cast<const Sprite*>(counter);
            if (picture && picture->IsActive()) entry.Pictures |= InkOf(*picture, ToPixels(*picture, countersToPixels));
        }
        // A leader is a line of unit length, turned and stretched into place.
        const auto leader = [&](size_t part) {
            if (parts.size() <= part || !parts[part]->IsActive()) return QLineF{};
            const QTransform toPixels = ToPixels(*parts[part], markerToPixels);
            return QLineF{toPixels.map(QPointF{0, 0}), toPixels.map(QPointF{1, 0})};
        };
        entry.NameLeader = leader(3);
        entry.CountersLeader = leader(4);
    }
    return drawn;
}

double RimGap(const QRectF& box, const DrawnMarker& place) {
    const QPointF centre = place.Centre;
    const QPointF nearest{std::clamp(centre.x(), box.left(), box.right()),
                          std::clamp(centre.y(), box.top(), box.bottom())};
    return std::max(0.0, std::hypot(nearest.x() - centre.x(), nearest.y() - centre.y()) - place.Radius);
}

}  // namespace varnholt
