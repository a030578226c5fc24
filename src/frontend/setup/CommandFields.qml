import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Frontend

// The side and the difficulty, which two players have no use for.
ColumnLayout {
    id: fields

    required property SideList sides
    required property Choice difficulty

    spacing: Theme.gapSmall

    RowLayout {
        spacing: Theme.gap

        ChoiceField {
            Layout.preferredWidth: Theme.px(200)
            label: "Side"
            choice: fields.sides
        }
        ChoiceField {
            label: "Difficulty"
            choice: fields.difficulty
            visible: !fields.sides.hotSeat
        }
    }
    Label {
        objectName: "sideSentence"
        Layout.fillWidth: true
        text: fields.sides.sentence
        font: Theme.smallFont
        color: Theme.accentLight
    }
}
