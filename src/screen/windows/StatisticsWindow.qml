import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Screen

// The staff's reference desk: one page at a time under a row of tabs.
Dialog {
    id: window

    required property StatisticsWindowManager controller
    readonly property int page: controller.page

    objectName: "statisticsWindow"
    title: controller.heading
    preferredWidth: Theme.px(1248)
    preferredHeight: Theme.px(1248)

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.px(2)

        TabButton {
            text: "Intelligence"
            selected: window.page === StatisticsWindowManager.PAGE_INTELLIGENCE
            onClicked: window.controller.showIntelligence()
        }
        TabButton {
            objectName: "statisticsTab"
            text: "Statistics"
            selected: window.page === StatisticsWindowManager.PAGE_STATISTICS
            onClicked: window.controller.showStatistics()
        }
        TabButton {
            text: "Diplomacy"
            selected: window.page === StatisticsWindowManager.PAGE_DIPLOMACY
            onClicked: window.controller.showDiplomacy()
        }
        TabButton {
            text: "Encyclopedia"
            selected: window.page === StatisticsWindowManager.PAGE_ENCYCLOPEDIA
            onClicked: window.controller.showEncyclopedia()
        }
        TabButton {
            text: "AI Assistant"
            selected: window.page === StatisticsWindowManager.PAGE_ASSISTANT
            onClicked: window.controller.showAIAssistant()
        }
        // The allies' briefing is not offered to the player.
        TabButton {
            visible: false
            text: "Communications"
            selected: window.page === StatisticsWindowManager.PAGE_COMMUNICATIONS
            onClicked: window.controller.showAIComms()
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Label {
            anchors.centerIn: parent
            visible: text !== ""
            text: window.controller.notice
            color: Theme.textMuted
        }
        DispatchPage {
            anchors.fill: parent
            visible: window.controller.address !== ""
            controller: window.controller
        }
        RecordsPage {
            anchors.fill: parent
            visible: window.page === StatisticsWindowManager.PAGE_STATISTICS
            records: window.controller.records
        }
        InvolvementPage {
            anchors.fill: parent
            visible: window.page === StatisticsWindowManager.PAGE_DIPLOMACY
            groups: window.controller.diplomacy
        }
        EncyclopediaPage {
            anchors.fill: parent
            visible: window.page === StatisticsWindowManager.PAGE_ENCYCLOPEDIA
            book: window.controller.encyclopedia
        }
        AssistantPage {
            anchors.fill: parent
            visible: window.page === StatisticsWindowManager.PAGE_ASSISTANT
            controller: window.controller
        }
    }
}
