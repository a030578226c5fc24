import QtQuick
import QtQuick.Layouts
import Varnholt.Editor
import Varnholt.Platform

// The buttons that concern the whole mission.
ScreenBar {
    id: bar

    required property MissionEditor editor

    component PageButton: Button {
        Layout.fillWidth: true
        tone: Theme.raised
    }

    onExitRequested: bar.editor.returnToMenu()

    PageButton {
        objectName: "objectivesTab"
        text: "Objectives"
        checked: bar.editor.tab === MissionEditor.TAB_OBJECTIVES
        onClicked: bar.editor.openTab(MissionEditor.TAB_OBJECTIVES)
    }

    PageButton {
        objectName: "mapTab"
        text: "Map Setup"
        checked: bar.editor.tab === MissionEditor.TAB_MAP
        onClicked: bar.editor.openTab(MissionEditor.TAB_MAP)
    }

    PageButton {
        objectName: "showDiplomacy"
        text: "Diplomacy"
        onClicked: bar.editor.diplomacy.showDiplomacyPopup()
    }

    PrimaryButton {
        text: "Save"
        iconName: "save"
        onClicked: bar.editor.saveGame()
    }
}
