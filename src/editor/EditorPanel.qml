import QtQuick
import QtQuick.Layouts
import Varnholt.Editor
import Varnholt.Platform

// The open tab under its title.
ColumnLayout {
    id: panel

    required property MissionEditor editor
    readonly property bool baseSelected: editor.tab <= MissionEditor.TAB_SEA
    readonly property bool listingUnits: baseSelected && editor.tab !== MissionEditor.TAB_INFO

    spacing: 0

    PanelHeading {
        flagShown: panel.baseSelected && !panel.editor.base.ocean
        flag: panel.editor.base.nation.pictures[panel.editor.base.nation.value] ?? ""
        title: panel.editor.title

        Label {
            text: !panel.baseSelected ? "Choose a base on the map to edit it"
                : !panel.editor.base.inMission ? "Not in the mission"
                : panel.listingUnits ? "Press and hold a unit to edit it" : ""
            font: Theme.smallFont
            color: panel.baseSelected && !panel.editor.base.inMission ? Theme.dangerText : Theme.textMuted
        }
    }

    TabBar {
        Layout.rightMargin: Theme.scrollGutter
        Layout.bottomMargin: Theme.gap
        visible: panel.baseSelected
        titles: panel.editor.baseTabs
        currentIndex: panel.editor.tab
        onActivated: index => panel.editor.openTab(index)
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScenarioPage {
            anchors.fill: parent
            visible: panel.editor.tab === MissionEditor.TAB_OBJECTIVES
            form: panel.editor.scenario
        }

        MapSetupPage {
            anchors.fill: parent
            visible: panel.editor.tab === MissionEditor.TAB_MAP
            form: panel.editor.mapSetup
            onCentreRequested: panel.editor.addOrder(MissionEditor.MISSIONEDITOR_SELECTMAPCENTRE)
        }

        BaseInfoPage {
            anchors.fill: parent
            visible: panel.editor.tab === MissionEditor.TAB_INFO
            form: panel.editor.base
            infoText: panel.editor.infoText
        }

        BaseUnitsPage {
            anchors.fill: parent
            visible: panel.listingUnits
            editor: panel.editor
        }
    }
}
