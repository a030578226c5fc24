import QtQuick
import Varnholt.Platform
import Varnholt.Screen

// A card edged with the colour of the side that it tells of, or a heading between cards.
Item {
    id: card

    required property passage content
    readonly property color tone: content.side < 0 ? Theme.edge : content.side === 0 ? Theme.communist : Theme.allied

    implicitHeight: content.section ? Theme.px(28) : texts.height + 2 * Theme.gap

    SectionTitle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: card.content.section
        text: card.content.heading
    }

    Rectangle {
        anchors.fill: parent
        visible: !card.content.section
        radius: Theme.radius
        color: card.content.side < 0 ? Theme.raised : Qt.tint(Theme.raised, Qt.alpha(card.tone, 0.1))

        Rectangle {
            width: Theme.px(4)
            height: parent.height
            radius: Theme.px(2)
            color: card.tone
        }

        Picture {
            id: picture

            x: Theme.margin
            y: Math.round((parent.height - height) / 2)
            width: Theme.px(45)
            height: Theme.px(30)
            visible: source !== ""
            source: card.content.picture
        }

        Column {
            id: texts

            x: Theme.margin + (card.content.picture ? picture.width + Theme.px(14) : 0)
            y: Theme.gap
            width: parent.width - x - Theme.gap
            spacing: Theme.px(3)

            Label {
                width: parent.width
                visible: text !== ""
                text: card.content.heading
                font: Theme.typeface(15, Font.DemiBold, 0.2)
                color: card.content.side < 0 ? Theme.accentLight : Qt.tint(card.tone, Qt.alpha(Theme.text, 0.5))
            }

            Label {
                width: parent.width
                text: card.content.body || "None"
                color: card.content.body ? Theme.text : Theme.textMuted
                font: card.content.figure ? Theme.titleFont : Theme.typeface(card.content.half ? 16 : 18, Font.Normal, 0)
                lineHeight: card.content.figure ? 1 : 1.12
            }
        }
    }
}
