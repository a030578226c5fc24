import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Frontend

// A drop-down list under its name. Fields in one row share its width evenly.
ColumnLayout {
    id: field

    required property Choice choice
    property string label

    signal opened

    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.preferredWidth: Theme.px(100)
    spacing: Theme.px(3)

    Label {
        text: field.label
        font: Theme.smallFont
        color: Theme.textMuted
    }
    ChoiceList {
        objectName: `${field.label} list`
        choice: field.choice
        onOpened: field.opened()
    }
}
