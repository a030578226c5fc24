import QtQuick
import QtQuick.Layouts
import Varnholt.Platform

// A side's name after a dot of its colour on the map.
Row {
    id: caption

    property string text
    property color tone

    Layout.fillWidth: true
    spacing: Theme.px(8)

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.px(12)
        height: width
        radius: width / 2
        color: caption.tone
    }
    Label {
        text: caption.text.toUpperCase()
        font: Theme.captionFont
    }
}
