#include "support/drawn_markers.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "mapview/marker.h"
#include "mapview/overlays.h"
#include "platform/scene/sprite.h"
#include "platform/scene/text.h"

namespace varnholt {
namespace {

// Whatever the scene paints differs from this.
constexpr QRgb UNPAINTED = 0xff00ff;
constexpr QSize MEASURING_VIEW{1600, 400};
const char* const ARMY_PICTURE = "art/markers/army.svg";

// The scene's own camera, read back through the one mapping that it shows.
QTransform SceneToPixels(Scene& scene) {
    const QPointF origin = scene.ToPixel({0, 0});
    const QPointF x = scene.ToPixel({1, 0}) - origin;
    const QPointF y = scene.ToPixel({0, 1}) - origin;
    return {x.x(), x.y(), y.x(), y.y(), origin.x(), origin.y()};
}

QTransform ToPixels(const Node& node, Scene& scene) {
    return node.WorldTransform() * SceneToPixels(scene);
}

// The ink of a picture or a text as the scene paints it, around the pixel on which it is placed: the same node
// painted alone, at the same size on screen, by a scene of its own.
template <class Key>
QRectF InkAround(const Key& key, double pixelsPerUnit, const std::function<Node&(Node&)>& copy) {
    static std::map<std::pair<Key, long>, QRectF> measured;
    const std::pair found{key, std::lround(pixelsPerUnit * 1000)};
    if (const auto known = measured.find(found); known != measured.end()) return known->second;

    Scene alone;
    alone.SetBackground(QColor::fromRgb(UNPAINTED));
    alone.SetViewSize(MEASURING_VIEW);
    alone.SetCamera({}, MEASURING_VIEW.height() / 2.0);
    copy(alone.Root()).SetScale(pixelsPerUnit);
    const QImage picture = alone.Render();
    QRect ink;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if ((row[x] & 0xffffff) != UNPAINTED) ink |= QRect{x, y, 1, 1};
        }
    }
    return measured[found] = ink.isNull() ? QRectF{} : QRectF{ink}.translated(-alone.ToPixel({}));
}

QRectF Placed(const QRectF& around, const Node& node, Scene& scene) {
    return around.isNull() ? around : around.translated(ToPixels(node, scene).map(QPointF{}));
}

QRectF InkOf(const Text& text, Scene& scene) {
    if (text.Content().isEmpty()) return {};
    const TextStyle& style = text.Style();
    const std::tuple key{text.Content(), style.Height,        int(style.Weight),
                         style.Italic,   style.Colour.rgba(), style.Outline.rgba()};
    const auto copy = [&](Node& root) -> Node& { return root.Add<Text>(text.Content(), style); };
    return Placed(InkAround(key, ScaleY(ToPixels(text, scene)), copy), text, scene);
}

QRectF InkOf(const Sprite& sprite, Scene& scene) {
    if (sprite.Picture().isEmpty()) return {};
    const std::tuple key{sprite.Picture(), sprite.Size().width(), sprite.Size().height(), sprite.Tint().rgba()};
    const auto copy = [&](Node& root) -> Node& {
        auto& alone = root.Add<Sprite>(sprite.Picture(), sprite.Size());
        alone.SetTint(sprite.Tint());
        return alone;
    };
    return Placed(InkAround(key, ScaleY(ToPixels(sprite, scene)), copy), sprite, scene);
}

// Every picture and text under the node that is painted.
QRectF DrawnUnder(const Node& node, Scene& scene) {
    QRectF drawn;
    for (const Node* child : node.Children()) {
        if (!child->IsActive()) continue;
        if (const auto* text = dynamic_cast<const Text*>(child)) drawn |= InkOf(*text, scene);
        if (const auto* sprite = dynamic_cast<const Sprite*>(child)) drawn |= InkOf(*sprite, scene);
        drawn |= DrawnUnder(*child, scene);
    }
    return drawn;
}

// The icon is the largest picture centred on the place; the badges beside it do not count.
double RimOf(const Node& icon, Scene& scene) {
    double radius = 0;
    for (const Node* child : icon.Children()) {
        const auto* sprite = dynamic_cast<const Sprite*>(child);
        if (!sprite || !sprite->IsActive() || sprite->Picture().isEmpty() || !sprite->Position().isNull()) continue;
        radius = std::max(radius, InkOf(*sprite, scene).width() / 2);
    }
    return radius;
}

}  // namespace

double DrawnCounterWidth(Scene& scene) {
    for (const Node* node : scene.Root().Children()) {
        if (!dynamic_cast<const LocationMarker*>(node)) continue;
        // At its full size a counter is drawn at the marker's own scale.
        const QString picture = ARMY_PICTURE;
        const double side = LocationMarker::CounterWidth();
        const auto copy = [&](Node& root) -> Node& { return root.Add<Sprite>(picture, QSizeF{side, side}); };
        return InkAround(std::pair{picture, side}, ScaleY(ToPixels(*node, scene)), copy).width();
    }
    return 0;
}

std::vector<QRectF> DrawnBadges(Scene& scene) {
    std::vector<QRectF> badges;
    for (const Node* node : scene.Root().Children()) {
        if (dynamic_cast<const RangeCircleRenderer*>(node) && node->IsActive())
            badges.push_back(DrawnUnder(*node, scene));
    }
    return badges;
}

std::vector<DrawnMarker> DrawnMarkers(Scene& scene) {
    std::vector<DrawnMarker> drawn;
    for (const Node* node : scene.Root().Children()) {
        const auto* marker = dynamic_cast<const LocationMarker*>(node);
        if (!marker) continue;
        // The marker's own parts, in the order in which it makes them: its icon, its row of counters, its name, the
        // leader to its name and the leader to its counters.
        const std::vector<Node*> parts = marker->Children();
        const Node& icon = *parts.at(0);
        const Node& counters = *parts.at(1);
        const auto& name = dynamic_cast<const Text&>(*parts.at(2));
        DrawnMarker& entry = drawn.emplace_back();
        entry.Name = name.Content().toStdString();
        entry.Centre = ToPixels(*marker, scene).map(QPointF{});
        entry.Radius = RimOf(icon, scene);
        if (!marker->IsActive()) continue;
        if (name.IsActive()) entry.NameInk = InkOf(name, scene);
        if (!name.IsActive()) entry.UnshownName = InkOf(name, scene).size();
        if (counters.IsActive()) entry.Counters = DrawnUnder(counters, scene);
        // A row left out keeps its counters, hidden, at the size at which it was last tried.
        if (!counters.IsActive()) entry.UnshownWidth = DrawnUnder(counters, scene).width() / counters.Scale().x();
        for (const Node* counter : counters.IsActive() ? counters.Children() : std::vector<Node*>{}) {
            const auto* picture = dynamic_cast<const Sprite*>(counter);
            if (picture && picture->IsActive()) entry.Pictures |= InkOf(*picture, scene);
        }
        // A leader is a line of unit length, turned and stretched into place.
        const auto leader = [&](size_t part) {
            if (parts.size() <= part || !parts[part]->IsActive()) return QLineF{};
            const QTransform toPixels = ToPixels(*parts[part], scene);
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
