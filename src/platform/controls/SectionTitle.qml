import QtQuick
import QtQuick.Layouts
import Varnholt.Platform

// A small amber caption with a rule running on from it.
RowLayout {
    id: section

    property string text

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.gap

    Label {
        text: section.text.toUpperCase()
        font: Theme.captionFont
        color: Theme.accent
    }
    Divider { Layout.fillWidth: true }
}
