import QtQuick
import QtQuick.Layouts
import Varnholt.Editor
import Varnholt.Platform

// A slider of whole numbers with its caption.
RowLayout {
    id: row

    required property Field field
    property real captionWidth: Theme.px(90)
    property alias stepSize: slider.stepSize

    spacing: Theme.gap

    Slider {
        id: slider

        // A binding could set the value before its range, and so clamp it.
        function show() {
            from = row.field.from
            to = row.field.to
            value = row.field.value
        }

        Layout.fillWidth: true
        stepSize: 1
        onMoved: row.field.setNumber(Math.round(value))
        Component.onCompleted: show()

        Connections {
            target: row.field

            function onChanged() { slider.show() }
        }
    }

    Label {
        Layout.preferredWidth: row.captionWidth
        text: row.field.text
        font: Theme.strongFont
        horizontalAlignment: Text.AlignRight
    }
}
