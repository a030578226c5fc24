import QtQuick
import QtQuick.Layouts
import Varnholt.Platform

// A question with two answers. Like any Dialog, it is shown and hidden by its owner.
Dialog {
    id: box

    property string text
    property string acceptText: "Yes"
    property string rejectText: "Cancel"
    property bool dangerous

    signal accepted
    signal rejected

    closable: false
    preferredWidth: Theme.px(480)

    Label {
        Layout.fillWidth: true
        text: box.text
    }

    buttons: [
        Button {
            objectName: "reject"
            Layout.minimumWidth: Theme.px(120)
            text: box.rejectText
            onClicked: box.rejected()
        },
        Button {
            objectName: "accept"
            Layout.minimumWidth: Theme.px(120)
            text: box.acceptText
            tone: box.dangerous ? Theme.danger : Theme.accent
            ink: box.dangerous ? Theme.text : Theme.textOnAccent
            onClicked: box.accepted()
        }
    ]
}
