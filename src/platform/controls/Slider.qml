import QtQuick
import QtQuick.Templates as T
import Varnholt.Platform

T.Slider {
    id: control

    implicitWidth: Theme.px(200)
    implicitHeight: Theme.touch
    snapMode: T.Slider.SnapAlways
    opacity: enabled ? 1 : Theme.disabledOpacity
    hoverEnabled: true

    background: Well {
        y: Math.round((control.height - height) / 2)
        width: control.width
        height: Theme.px(8)
        border.color: Theme.edge

        Rectangle {
            width: control.handle.x + control.handle.width / 2
            height: parent.height
            radius: Theme.radius
            color: Theme.accent
        }
    }

    handle: KeyCap {
        x: Math.round(control.visualPosition * (control.width - width))
        y: Math.round((control.height - height) / 2)
        implicitWidth: Theme.px(20)
        implicitHeight: Theme.px(30)
        tone: control.pressed || control.visualFocus ? Theme.accentLight : Theme.text
        rim: Theme.table
    }
}
