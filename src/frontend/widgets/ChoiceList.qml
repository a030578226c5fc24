import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Frontend

// A drop-down list that shows and changes a Choice.
DropDown {
    id: list

    required property Choice choice

    signal opened

    Layout.fillWidth: true
    Layout.preferredWidth: Theme.px(100)
    model: choice.entries
    selectedIndex: choice.position
    enabled: choice.enabled
    onActivated: index => choice.Choose(index)

    Connections {
        target: list.popup
        function onAboutToShow() { list.opened() }
    }
}
