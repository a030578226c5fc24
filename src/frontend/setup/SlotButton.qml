import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Frontend

Button {
    id: slot

    required property slotSummary summary
    property int number

    Layout.fillWidth: true
    Layout.preferredWidth: Theme.touch
    implicitHeight: Theme.px(92)
    horizontalPadding: Theme.margin
    tone: summary.valid ? Theme.olive : Theme.panel

    contentItem: RowLayout {
        spacing: Theme.margin

        Label {
            Layout.preferredWidth: Theme.px(26)
            text: slot.number
            font: Theme.titleFont
            color: slot.summary.valid ? Theme.accent : Theme.textFaint
        }
        ColumnLayout {
            spacing: Theme.px(2)

            Heading {
                Layout.fillWidth: true
                text: slot.summary.name
                color: slot.summary.valid ? Theme.text : Theme.textMuted
                maximumLineCount: 1
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.px(16)
            }
            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: slot.summary.detail
                color: slot.summary.valid ? Theme.text : Theme.dangerText
            }
        }
    }
}
