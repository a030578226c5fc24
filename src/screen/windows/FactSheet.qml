pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Screen

// The words of a card: its title, then its lines with the figures set in a column of their own.
ColumnLayout {
    id: sheet

    required property factCard card
    property font titleFont: Theme.headingFont
    property color titleColour: Theme.text
    property font font: Theme.bodyFont
    // Zero lets each figure follow its name directly.
    property real labelWidth: Theme.px(190)

    spacing: Theme.px(3)

    Label {
        objectName: "cardTitle"
        Layout.fillWidth: true
        visible: text !== ""
        text: sheet.card.title
        font: sheet.titleFont
        color: sheet.titleColour
    }
    Label {
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.gapSmall
        visible: text !== ""
        text: sheet.card.subtitle
        font: Theme.strongFont
        color: Theme.accent
    }

    LayoutRepeater {
        model: sheet.card.lines

        RowLayout {
            id: row

            required property factLine modelData

            Layout.fillHeight: false
            Layout.leftMargin: modelData.indented ? Theme.margin : 0
            Layout.topMargin: modelData.opensParagraph ? Theme.gap : 0
            spacing: Theme.gapSmall

            Label {
                Layout.alignment: Qt.AlignTop
                Layout.minimumWidth: Math.max(sheet.labelWidth, Math.ceil(implicitWidth))
                visible: text !== ""
                text: row.modelData.label
                font: sheet.font
                color: Theme.textMuted
                wrapMode: Text.NoWrap
            }
            Label {
                Layout.fillWidth: true
                text: row.modelData.text
                font: row.modelData.heading ? Theme.strongFont : sheet.font
                color: row.modelData.heading ? Theme.accent : Theme.text
            }
        }
    }
}
