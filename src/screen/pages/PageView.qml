pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Screen

// A page of cards in two columns. A new page starts at the top.
ScrollColumn {
    id: view

    property var page: []

    onPageChanged: contentY = 0

    GridLayout {
        id: grid

        readonly property real columnWidth: Math.floor((view.width - Theme.scrollGutter - columnSpacing) / 2)

        columns: 2
        columnSpacing: Theme.gapSmall
        rowSpacing: Theme.gapSmall

        LayoutRepeater {
            model: view.page

            PassageCard {
                required property passage modelData

                Layout.columnSpan: modelData.half ? 1 : 2
                Layout.preferredWidth: modelData.half ? grid.columnWidth : 2 * grid.columnWidth + grid.columnSpacing
                Layout.fillHeight: true
                content: modelData
            }
        }
    }
}
