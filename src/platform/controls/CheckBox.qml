import QtQuick
import QtQuick.Templates as T
import Varnholt.Platform

T.CheckBox {
    id: control

    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding)
    implicitHeight: Math.max(Theme.touch, implicitContentHeight)
    leftPadding: implicitIndicatorWidth + Theme.gap
    opacity: enabled ? 1 : Theme.disabledOpacity
    hoverEnabled: true

    indicator: TickBox {
        y: Math.round((control.height - height) / 2)
        checked: control.checked
        lit: control.hovered || control.visualFocus
    }

    contentItem: Label {
        text: control.text
        verticalAlignment: Text.AlignVCenter
    }
}
