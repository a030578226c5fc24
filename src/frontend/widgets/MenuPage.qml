import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Frontend

// The frame of every panel but the main menu. Its children stand in a column, and `buttons` opposite the way back.
Rectangle {
    id: page

    required property MenuManager menu
    default property alias content: body.data
    property alias buttons: actions.data
    property string title
    readonly property bool upright: width < Theme.px(1000)
    property real preferredWidth: Theme.px(1200)
    // Left alone, the frame is as tall as its content.
    property real preferredHeight: column.implicitHeight

    color: Theme.shadow

    data: Panel {
        x: Math.round((page.width - width) / 2)
        y: Math.round((page.height - height) / 2)
        width: Math.round(Math.min(page.preferredWidth, page.width - 2 * Theme.margin))
        height: Math.round(Math.min(page.preferredHeight + 2 * Theme.hairline, page.height - 2 * Theme.margin))
        border.color: Theme.edge

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.hairline
            spacing: 0

            TitleBar {
                Layout.fillWidth: true
                title: page.title
            }
            // What stands in it scrolls, and brings its own gutter.
            ColumnLayout {
                id: body
                Layout.margins: Theme.margin
                Layout.rightMargin: Theme.margin - Theme.scrollGutter
            }
            Divider { Layout.fillWidth: true }
            RowLayout {
                id: actions
                Layout.fillHeight: false
                Layout.margins: Theme.margin
                Layout.topMargin: Theme.px(12)
                Layout.bottomMargin: Theme.px(12)
                spacing: Theme.gap

                Button {
                    text: "Back"
                    iconName: "back"
                    onClicked: page.menu.GoBack()
                }
                Item { Layout.fillWidth: true }
            }
        }
    }
}
