import QtQuick
import QtQuick.Layouts
import Varnholt.Platform

// A page of text, plain unless `rich` is set. A new text starts at the top.
ScrollColumn {
    id: page

    property alias text: label.text
    property alias font: label.font
    property alias color: label.color
    property bool rich

    signal linkActivated(string link)

    onTextChanged: contentY = 0

    RichLabel {
        id: label
        Layout.fillWidth: true
        textFormat: page.rich ? Text.StyledText : Text.PlainText
        onLinkActivated: link => page.linkActivated(link)
    }
}
