import QtQuick
import QtQuick.Templates as T
import Varnholt.Platform

// A field of several lines, which grows with its text.
T.TextArea {
    id: control

    implicitWidth: Theme.px(200)
    implicitHeight: Math.max(2 * Theme.touch, contentHeight + topPadding + bottomPadding)
    padding: Theme.px(12)
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    font: Theme.bodyFont
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    selectByMouse: true

    background: Well { border.color: control.activeFocus ? Theme.accent : Theme.edge }
}
