import QtQuick
import QtQuick.Templates as T
import Varnholt.Platform

// Given less room than its text needs, it takes two lines or a smaller type rather than cut the text off.
T.Button {
    id: control

    property string iconName
    property string sound: "button"
    property color tone: Theme.olive
    property color ink: checked ? Theme.accentLight : Theme.text
    readonly property int iconRoom: iconName ? Theme.icon + (text ? spacing : 0) : 0

    implicitWidth: Math.max(Theme.touch, Math.ceil(metrics.advanceWidth) + iconRoom + 2 * (text ? Theme.margin : 0))
    implicitHeight: Theme.touch
    horizontalPadding: Theme.gapSmall
    verticalPadding: Theme.px(4)
    spacing: Theme.gapSmall
    font: Theme.buttonFont
    opacity: enabled ? 1 : Theme.disabledOpacity
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    onPressed: control.forceActiveFocus(Qt.MouseFocusReason)  // ends an edit in a text field before the click acts
    onClicked: Feedback.buttonClicked(sound)

    TextMetrics {
        id: metrics
        font: control.font
        text: control.text
    }

    background: KeyCap {
        tone: control.checked ? Theme.raised : control.tone
        rim: control.checked || control.visualFocus ? Theme.accent : Qt.lighter(control.tone, 1.45)
        down: control.down || control.checked
        hovered: control.hovered
    }

    contentItem: Item {
        Row {
            x: Math.round((parent.width - width) / 2)
            y: control.down ? Theme.hairline : 0
            spacing: control.spacing

            Icon {
                y: Math.round((control.availableHeight - height) / 2)
                name: control.iconName
                tint: control.ink
                visible: control.iconName !== ""
            }
            Label {
                width: Math.min(Math.ceil(metrics.advanceWidth) + 1, control.availableWidth - control.iconRoom)
                height: control.availableHeight
                visible: control.text !== ""
                text: control.text
                font: control.font
                color: control.ink
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.px(12)
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
