import QtQuick
import QtQuick.Layouts
import Varnholt.Platform

// The order that waits for a place on the map, and the way out of it.
RowLayout {
    id: note

    property string order
    property string hint

    signal cancelled

    spacing: Theme.gap

    Icon {
        name: "target"
        tint: Theme.accent
    }

    ColumnLayout {
        spacing: 0

        Label {
            objectName: "orderText"
            Layout.fillWidth: true
            text: note.order
            font: Theme.strongFont
        }

        Label {
            text: note.hint
            font: Theme.smallFont
            color: Theme.textMuted
        }
    }

    Button {
        objectName: "cancelOrder"
        text: "Cancel"
        iconName: "close"
        onClicked: note.cancelled()
    }
}
