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
    // The choice itself, so that a list which fills in entry by entry makes only the rows that come.
    model: choice
    textRole: "display"
    selectedIndex: choice.position
    enabled: choice.enabled
    onActivated: index => choice.Choose(index)

    Connections {
        target: list.choice
        function onModelReset() { list.showSelected() }
    }
    Connections {
        target: list.popup
        function onAboutToShow() { list.opened() }
    }
}
