import QtQuick
import QtQuick.Layouts
import Varnholt.Platform

// A name on the left and its controls after it. Give the control `Layout.fillWidth`.
RowLayout {
    id: row

    property string label
    property real labelWidth: Theme.px(190)

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.gap

    Label {
        Layout.preferredWidth: row.labelWidth
        text: row.label
        color: Theme.textMuted
    }
}
