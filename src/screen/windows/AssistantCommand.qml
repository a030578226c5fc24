import QtQuick
import QtQuick.Layouts
import Varnholt.Platform

// One of the assistant's commands: its button, and what it will do.
Well {
    id: command

    property alias text: button.text
    property alias explanation: explanation.text
    property alias sign: sign.source

    signal clicked

    Layout.fillWidth: true
    implicitHeight: Theme.px(160)

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.px(20)

        Picture {
            id: sign
            Layout.preferredWidth: Theme.px(84)
            Layout.preferredHeight: Theme.px(84)
            tint: Theme.accent
        }
        ColumnLayout {
            Label {
                id: explanation
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: Theme.textMuted
            }
            Button {
                id: button
                Layout.fillWidth: true
                onClicked: command.clicked()
            }
        }
    }
}
