import QtQuick
import QtQuick.Layouts
import Varnholt.Editor
import Varnholt.Platform

DropDown {
    id: list

    required property Field field

    Layout.fillWidth: true
    Layout.preferredWidth: Theme.px(100)
    model: field.options
    pictures: field.pictures
    selectedIndex: field.value
    enabled: count > 0
    displayText: count > 0 ? currentText : "None available"
    onActivated: index => list.field.setNumber(index)
}
