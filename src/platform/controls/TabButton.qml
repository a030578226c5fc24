import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Varnholt.Platform

// One tab. It never selects itself: bind `selected` and act on `clicked`.
T.AbstractButton {
    id: control

    property bool selected

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: Theme.touch
    implicitWidth: Theme.px(120)
    implicitHeight: Theme.touch
    padding: Theme.px(3)
    opacity: enabled ? 1 : Theme.disabledOpacity
    hoverEnabled: true
    onPressed: control.forceActiveFocus(Qt.MouseFocusReason)
    onClicked: Feedback.buttonClicked("button")

    background: Rectangle {
        color: control.selected ? Theme.olive : control.hovered || control.down ? Theme.raised : Theme.well

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: control.selected ? Theme.px(3) : Theme.hairline
            color: control.selected ? Theme.accent : Theme.edge
        }
    }

    contentItem: Label {
        text: control.text
        font: Theme.buttonFont
        color: control.selected ? Theme.text : Theme.textMuted
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.px(12)
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
