/*
 * Walks the window's item tree in painting order and collects the controls that can be pressed.
 * One list is passed down the whole recursion and is both added to and pruned, because an item met
 * later may cover what was found before it: a popup empties the list, and a shield drops the
 * controls whose middle it covers.
 */
#include "play/journeys/controls_in_reach.h"

#include <QQuickItem>
#include <algorithm>
#include <optional>

namespace varnholt {
namespace {

constexpr std::pair<const char*, ControlKind> KINDS[] = {
    {"QQuickAbstractButton", ControlKind::Button}, {"QQuickComboBox", ControlKind::Button},
    {"QQuickMouseArea", ControlKind::Row},         {"QQuickTextInput", ControlKind::Field},
    {"QQuickTextEdit", ControlKind::Field},        {"QQuickSlider", ControlKind::Slider},
};

std::optional<ControlKind> KindOf(const QQuickItem& item) {
    if (item.objectName() == "map") return ControlKind::Map;
    for (const auto& [className, kind] : KINDS) {
        // Derived classes match too, so a QQuickTextField counts as the QQuickTextInput it
        // inherits from.
        if (item.inherits(className)) return kind;
    }
    return std::nullopt;
}

QString NameOf(const QQuickItem& item) {
    if (!item.objectName().isEmpty()) return item.objectName();
    const QString text = item.property("text").toString();
    // Without a name or text of its own, an item takes its nearest named ancestor's; at the root
    // this may stay empty.
    return text.isEmpty() && item.parentItem() ? NameOf(*item.parentItem()) : text;
}

bool IsShield(const QQuickItem& item) {
    // A type defined in QML gets a generated suffix on its class name, so the start alone is
    // compared.
    return QByteArray{item.metaObject()->className()}.startsWith("PointerShield");
}

// In drawing order, so that whatever covers a control comes after it.
void Gather(QQuickItem& item, QRectF sight, std::vector<Control>& found) {
    if (!item.isVisible() || !item.isEnabled()) return;
    const QRectF box = item.mapRectToScene({{}, item.size()}) & sight;
    if (item.inherits("QQuickPopupItem")) found.clear();
    if (IsShield(item)) {
        std::erase_if(found, [&](const Control& control) { return box.contains(control.Box.center()); });
    } else if (const auto kind = KindOf(item); kind && std::min(box.width(), box.height()) > 4) {
        found.push_back({*kind, NameOf(item), box});
    }

    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    // Children of an item that does not clip may show beyond its box, so they keep the wider
    // sight.
    for (QQuickItem* child : children) Gather(*child, item.clip() ? box : sight, found);
}

}  // namespace

std::vector<Control> ControlsInReach(QQuickWindow& window) {
    std::vector<Control> found;
    Gather(*window.contentItem(), QRectF{{}, window.size()}, found);
    return found;
}

}  // namespace varnholt
