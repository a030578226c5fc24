import QtQuick
import QtQuick.Templates as T
import Varnholt.Platform

T.TextField {
    id: control

    implicitWidth: Theme.px(200)
    implicitHeight: Theme.touch
    leftPadding: Theme.px(12)
    rightPadding: Theme.px(12)
    font: Theme.bodyFont
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Well {
        border.color: control.activeFocus ? Theme.accent : Theme.edge

        Label {
            x: control.leftPadding
            width: control.width - control.leftPadding - control.rightPadding
            anchors.verticalCenter: parent.verticalCenter
            visible: control.length === 0
            text: control.placeholderText
            color: Theme.textFaint
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }
}
