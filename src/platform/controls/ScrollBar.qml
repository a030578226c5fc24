import QtQuick
import QtQuick.Templates as T
import Varnholt.Platform

// Always in sight while there is something to scroll to.
T.ScrollBar {
    id: control

    implicitWidth: Theme.scrollGutter
    implicitHeight: Theme.scrollGutter
    padding: Theme.px(4)
    minimumSize: Math.min(1, Theme.touch / Math.max(1, width, height))
    visible: size < 1
    hoverEnabled: true

    contentItem: Rectangle {
        radius: Math.min(width, height) / 2
        color: control.pressed ? Theme.accent : control.hovered ? Theme.textMuted : Theme.edge
    }
}
