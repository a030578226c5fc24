import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Frontend

Item {
    id: screen

    required property MenuManager controller
    readonly property bool interrupted: controller.loading || controller.notice !== "" || controller.sharing.popupShown

    // A panel is compiled when it is first shown, which keeps the start quick.
    function openPage() {
        page.setSource(controller.PageFile(controller.page), { menu: controller })
    }

    Component.onCompleted: openPage()

    Connections {
        target: screen.controller
        function onPageChanged() { screen.openPage() }
    }

    Shortcut {
        sequences: ["Escape", "Back"]
        enabled: !screen.interrupted
        onActivated: screen.controller.GoBack()
    }

    Picture {
        anchors.fill: parent
        source: "art/menu/backdrop.svg"
        crop: true
    }

    Region {
        area: ScreenLayout.safeArea

        Loader {
            id: page
            anchors.fill: parent
        }
    }

    DownloadPopup { menu: screen.controller }

    Dialog {
        title: "Varnholt"
        visible: screen.controller.notice !== ""
        onCloseRequested: screen.controller.DismissNotice()

        ScrollText {
            objectName: "notice"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: screen.controller.notice
        }

        buttons: PrimaryButton {
            Layout.minimumWidth: Theme.px(120)
            text: "OK"
            onClicked: screen.controller.DismissNotice()
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: screen.controller.loading
        color: Theme.glass

        PointerShield {}
        Label {
            anchors.centerIn: parent
            text: "Loading..."
            font: Theme.titleFont
        }
    }
}
