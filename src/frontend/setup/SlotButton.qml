import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Frontend

Button {
    id: slot

    required property slotSummary summary
    property int number
    property bool choosable

    Layout.fillWidth: true
    Layout.preferredWidth: Theme.touch
    implicitHeight: Theme.px(92)
    horizontalPadding: Theme.margin
    tone: summary.valid ? Theme.olive : Theme.raised
    enabled: choosable
    opacity: choosable ? 1 : 0.6

    contentItem: RowLayout {
        spacing: Theme.margin

        Label {
            Layout.preferredWidth: Theme.px(26)
            text: slot.number
            font: Theme.titleFont
            color: slot.choosable ? Theme.accent : Theme.textMuted
        }
        ColumnLayout {
            spacing: Theme.px(2)

            Heading {
                Layout.fillWidth: true
                text: slot.summary.name
                maximumLineCount: 1
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.px(16)
            }
            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: slot.summary.detail
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.px(14)
                color: slot.summary.valid ? Theme.text : Theme.dangerText
            }
        }
        Picture {
            Layout.preferredWidth: Theme.px(48)
            Layout.preferredHeight: Theme.px(36)
            source: slot.summary.emblem
        }
    }
}
