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

    // Upright, it is raised to leave its dark foreground to the buttons.
    Picture {
        y: screen.height > screen.width ? -Math.round(screen.height * 0.18) : 0
        width: screen.width
        height: screen.height - Math.round(y / 3)
        source: "art/menu/backdrop.jpg"
        crop: true

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: -parent.y / 2
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Theme.table }
            }
        }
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
