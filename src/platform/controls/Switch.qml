import QtQuick
import Varnholt.Platform

CheckBox {
    id: control

    indicator: Well {
        y: Math.round((control.height - height) / 2)
        implicitWidth: Theme.px(52)
        implicitHeight: Theme.px(28)
        radius: height / 2
        color: control.checked ? Theme.accent : Theme.well
        border.color: control.checked || control.hovered || control.visualFocus ? Theme.accentLight : Theme.edge

        Rectangle {
            x: control.checked ? parent.width - width - y : y
            y: Theme.px(4)
            width: parent.height - 2 * y
            height: width
            radius: width / 2
            color: control.checked ? Theme.textOnAccent : Theme.textMuted

            Behavior on x { NumberAnimation { duration: Theme.quick } }
        }
    }
}
