pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Varnholt.Platform

// A row of equal tabs, one for each title. Bind `currentIndex` and act on `activated`.
RowLayout {
    id: bar

    property var titles: []
    property int currentIndex

    signal activated(int index)

    Layout.fillHeight: false
    spacing: Theme.px(2)

    LayoutRepeater {
        model: bar.titles.length

        TabButton {
            required property int index

            text: bar.titles[index] ?? ""
            selected: index === bar.currentIndex
            onClicked: bar.activated(index)
        }
    }
}
