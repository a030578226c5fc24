pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Screen

// The selected location: its description, or one of its three unit lists under a row of filters.
ColumnLayout {
    id: tabs

    required property BasePanel base
    required property int current
    readonly property bool listShown: current !== ScreenState.TAB_INFO

    spacing: Theme.gapSmall

    RowLayout {
        Layout.fillHeight: false
        Layout.rightMargin: Theme.scrollGutter
        spacing: Theme.px(2)

        Repeater {
            model: ["infoTab", "groundTab", "airTab", "seaTab"]

            TabButton {
                required property int index
                required property string modelData

                objectName: modelData
                text: tabs.base.tabCaptions[index] ?? ""
                selected: index === tabs.current
                onClicked: tabs.base.showTab(index)
            }
        }
    }

    PageView {
        objectName: "baseInfo"
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: !tabs.listShown
        page: tabs.base.info
    }

    RowLayout {
        objectName: "filters"
        Layout.fillHeight: false
        Layout.rightMargin: Theme.scrollGutter
        visible: tabs.listShown
        spacing: Theme.px(4)

        LayoutRepeater {
            model: tabs.base.filters

            Button {
                required property int index
                required property string modelData

                objectName: "filter" + modelData
                Layout.fillWidth: true
                text: modelData
                font: Theme.smallFont
                tone: Theme.raised
                onClicked: tabs.base.applyFilter(index)
            }
        }
    }

    UnitList {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: tabs.listShown
        units: tabs.base.units
        emptyText: ["", "No ground forces here", "No aircraft here", "No warships here"][tabs.current]
    }
}
