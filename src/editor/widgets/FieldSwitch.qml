import QtQuick
import QtQuick.Layouts
import Varnholt.Editor
import Varnholt.Platform

Switch {
    required property Field field

    Layout.fillWidth: true
    checked: field.value !== 0
    onToggled: field.setNumber(checked ? 1 : 0)
}
