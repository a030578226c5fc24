import QtQuick
import Varnholt.Platform

// The square of a check box or of a list row; it only shows.
Well {
    id: box

    property bool checked

    implicitWidth: Theme.px(26)
    implicitHeight: Theme.px(26)
    color: checked ? Theme.accent : Theme.well
    border.color: checked || lit ? Theme.accentLight : Theme.edge

    Icon {
        anchors.centerIn: parent
        name: "check"
        tint: Theme.textOnAccent
        visible: box.checked
    }
}
