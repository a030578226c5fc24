import QtQuick
import QtQuick.Layouts
import Varnholt.Editor
import Varnholt.Platform

// What is typed is written when the edit ends, and the box then shows what became of it.
TextField {
    id: box

    required property Field field
    property bool edited

    function show() {
        text = field.text
        cursorPosition = 0
    }

    function commit() {
        if (!edited)
            return
        edited = false
        field.setText(text)
    }

    Layout.fillWidth: true
    Layout.preferredWidth: Theme.px(100)
    maximumLength: 100
    onTextEdited: edited = true
    onEditingFinished: commit()
    onVisibleChanged: commit()
    Component.onCompleted: show()

    Connections {
        target: box.field

        function onChanged() {
            if (!box.edited)
                box.show()
        }
    }
}
