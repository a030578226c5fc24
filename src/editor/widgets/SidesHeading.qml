import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Screen

// A section's caption, and the heads of a column for each side.
RowLayout {
    id: heading

    property string text

    component Head: RowLayout {
        id: head

        required property int side

        Layout.preferredWidth: Theme.px(100)
        spacing: Theme.gapSmall

        SideEmblem {
            side: head.side
            size: Theme.icon
        }

        Label {
            text: head.side === 0 ? "Communists" : "UN"
            font: Theme.buttonFont
        }

        Divider {
            Layout.fillWidth: true
            color: head.side === 0 ? Theme.communist : Theme.allied
        }
    }

    Layout.fillHeight: false
    Layout.topMargin: Theme.gapSmall
    spacing: Theme.gap

    SectionTitle {
        Layout.fillWidth: false
        Layout.preferredWidth: Theme.px(190)
        text: heading.text
    }

    Head { side: 0 }
    Head { side: 1 }
}
