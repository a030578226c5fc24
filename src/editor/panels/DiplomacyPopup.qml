import QtQuick
import QtQuick.Layouts
import Varnholt.Editor
import Varnholt.Platform

Dialog {
    id: popup

    required property DiplomacyForm form

    visible: form.shown
    title: "Diplomacy"
    preferredWidth: Theme.px(680)
    preferredHeight: Theme.px(600)
    onCloseRequested: form.hideDiplomacyPopup()

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        FieldList {
            objectName: "diplomacyNation"
            Layout.preferredWidth: Theme.px(150)
            field: popup.form.nation
        }

        FieldList {
            objectName: "diplomacyStatus"
            field: popup.form.status
        }
    }

    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollText {
            objectName: "diplomacyList"
            anchors.fill: parent
            anchors.margins: Theme.gap
            anchors.rightMargin: 0
            text: popup.form.overview
        }
    }
}
