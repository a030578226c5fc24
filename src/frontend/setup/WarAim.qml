import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Frontend

// What one side is fighting for.
Well {
    id: card

    property alias side: caption.text
    property alias tone: caption.tone
    property alias text: aim.text
    property var flags: []

    Layout.fillWidth: true
    implicitHeight: lines.height + 2 * Theme.gap

    Column {
        id: lines
        x: Theme.px(14)
        y: Theme.gap
        width: card.width - 2 * x
        spacing: Theme.gapSmall

        RowLayout {
            width: parent.width
            spacing: Theme.px(4)

            SideCaption {
                id: caption
                Layout.minimumWidth: implicitWidth + Theme.gap
            }
            LayoutRepeater {
                model: card.flags

                Picture {
                    required property string modelData

                    Layout.fillWidth: true
                    Layout.preferredWidth: Theme.px(30)
                    Layout.maximumWidth: Theme.px(30)
                    Layout.preferredHeight: Theme.px(20)
                    source: modelData
                }
            }
        }
        Label {
            id: aim
            width: parent.width
            color: Theme.textMuted
        }
    }
}
