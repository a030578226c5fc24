import QtQuick
import QtQuick.Layouts
import Varnholt.Platform

// A window with a title bar, over a veil that covers its parent. Its children are laid out in a column, and `buttons`
// in a row beneath. It never hides itself: bind `visible` and act on `closeRequested`.
Rectangle {
    id: dialog

    default property alias content: body.data
    property alias buttons: footer.data
    property string title
    property bool closable: true
    property real preferredWidth: Theme.px(560)
    // Left alone, the window is as tall as its content.
    property real preferredHeight: column.implicitHeight

    signal closeRequested

    anchors.fill: parent
    z: 100
    color: Theme.veil

    data: [
        // It takes the keys too, or the space bar would go on pressing the button that was clicked last.
        PointerShield { onVisibleChanged: if (visible) forceActiveFocus() },

        Rectangle {
            anchors.fill: frame
            anchors.margins: -Theme.px(5)
            radius: Theme.px(9)
            color: Theme.shadow
        },

        Panel {
            id: frame

            readonly property real room: dialog.height - ScreenLayout.coveredFoot

            objectName: "windowFrame"
            x: Math.round((dialog.width - width) / 2)
            y: Math.round((room - height) / 2)
            width: Math.round(Math.min(dialog.preferredWidth, dialog.width - 2 * Theme.margin))
            height: Math.round(Math.min(dialog.preferredHeight + 2 * Theme.hairline, room - 2 * Theme.margin))
            border.color: Theme.edge

            ColumnLayout {
                id: column
                anchors.fill: parent
                anchors.margins: Theme.hairline
                spacing: 0

                TitleBar {
                    Layout.fillWidth: true
                    title: dialog.title
                    closable: dialog.closable
                    onCloseRequested: dialog.closeRequested()
                }
                ColumnLayout {
                    id: body
                    Layout.fillHeight: true
                    Layout.margins: Theme.margin
                    spacing: Theme.gap
                }
                RowLayout {
                    id: footer
                    Layout.alignment: Qt.AlignRight
                    Layout.fillHeight: false
                    Layout.margins: Theme.margin
                    Layout.topMargin: 0
                    spacing: Theme.gap
                    visible: children.length > 0
                }
            }
        }
    ]
}
