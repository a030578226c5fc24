import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Frontend

// The library's missions, for editing, sharing and deleting.
Item {
    id: panel

    required property MenuManager menu
    readonly property MissionList missions: menu.library.editorList
    readonly property bool chosen: missions.position > 0

    MapPage {
        anchors.fill: parent
        menu: panel.menu
        title: "Mission Editor"
        situation: panel.missions.situation
        caption: panel.missions.date
        placeholder: panel.chosen ? "" : "Choose any part of Asia, set the date and the objectives, and deploy both sides."

        ChoiceList {
            objectName: "Mission list"
            choice: panel.missions
        }
        Label {
            objectName: "details"
            Layout.fillWidth: true
            visible: panel.chosen
            text: panel.missions.details
            lineHeight: 1.2
        }
        DangerButton {
            visible: panel.chosen
            text: "Delete"
            iconName: "trash"
            onClicked: question.visible = true
        }
        SectionTitle {
            Layout.topMargin: Theme.margin
            text: "Sharing"
        }
        Label {
            Layout.fillWidth: true
            text: "Uploading a mission gives you a share code, with which anyone can download it."
            color: Theme.textMuted
        }
        RowLayout {
            spacing: Theme.gap

            Button {
                text: "Upload"
                iconName: "upload"
                enabled: panel.chosen
                onClicked: panel.menu.sharing.UploadMission()
            }
            Button {
                text: "Download"
                iconName: "download"
                onClicked: panel.menu.sharing.ShowDownloadPopup()
            }
        }
        Label {
            objectName: "uploadText"
            Layout.fillWidth: true
            text: panel.menu.sharing.uploadText
            font: Theme.strongFont
            color: Theme.accentLight
        }

        buttons: PrimaryButton {
            objectName: "openEditor"
            text: panel.chosen ? "Edit Mission" : "Create Mission"
            iconName: "edit"
            onClicked: panel.menu.StartMissionEditor()
        }
    }

    ConfirmBox {
        id: question
        visible: false
        title: "Delete Mission"
        text: `Delete "${panel.missions.name}"? This cannot be undone.`
        acceptText: "Delete"
        dangerous: true
        onRejected: visible = false
        onAccepted: {
            visible = false
            panel.menu.library.DeleteSelectedCustomMission()
        }
    }
}
