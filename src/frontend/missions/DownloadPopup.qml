import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Frontend

Dialog {
    id: popup

    required property MenuManager menu
    readonly property MissionSharing sharing: menu.sharing

    title: "Download Mission"
    visible: sharing.popupShown
    onCloseRequested: sharing.HideDownloadPopup()
    onVisibleChanged: code.focus = visible

    Label {
        Layout.fillWidth: true
        text: "Enter the mission's five-character share code."
    }
    TextField {
        id: code
        objectName: "code"
        Layout.fillWidth: true
        font: Theme.headingFont
        placeholderText: "Share code"
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        onAccepted: if (popup.sharing.canDownload) popup.sharing.DownloadMission(text)
    }
    ScrollText {
        objectName: "downloadResult"
        Layout.fillWidth: true
        Layout.fillHeight: true
        text: popup.sharing.downloadResult
        color: Theme.accentLight
    }

    buttons: [
        Button {
            text: "Close"
            onClicked: popup.sharing.HideDownloadPopup()
        },
        PrimaryButton {
            objectName: "download"
            visible: popup.sharing.canDownload
            text: "Download"
            iconName: "download"
            onClicked: popup.sharing.DownloadMission(code.text)
        },
        PrimaryButton {
            visible: popup.sharing.canPlay
            text: "Play"
            iconName: "play"
            onClicked: popup.menu.PlayDownloadedMission()
        }
    ]
}
