import QtQuick
import QtQuick.Layouts
import Varnholt.Platform

// A button of the main menu.
Button {
    id: entry

    property bool leading

    Layout.fillWidth: true
    Layout.preferredWidth: Theme.touch
    implicitHeight: Theme.px(52)
    horizontalPadding: Theme.margin
    tone: leading ? Theme.accent : Theme.raised
    ink: leading ? Theme.textOnAccent : Theme.text

    contentItem: Row {
        spacing: Theme.px(14)

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: entry.iconName
            tint: entry.leading ? entry.ink : Theme.accent
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: entry.text
            font: Theme.strongFont
            color: entry.ink
        }
    }
}
