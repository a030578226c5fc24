import QtQuick
import QtQuick.Layouts
import Varnholt.Editor
import Varnholt.Platform

ScrollColumn {
    id: page

    required property BaseForm form
    property alias infoText: info.text

    Well {
        Layout.fillWidth: true
        implicitHeight: info.implicitHeight

        Label {
            id: info

            objectName: "infoText"
            width: parent.width
            padding: Theme.gap
            font: Theme.smallFont
        }
    }

    FormRow {
        label: "In the mission"

        FieldList {
            objectName: "baseIncluded"
            field: page.form.included
        }
    }

    FormRow {
        label: "Held by"

        FieldList {
            objectName: "baseSide"
            field: page.form.side
        }
    }

    FormRow {
        label: "Nationality"
        visible: !page.form.ocean

        FieldList {
            objectName: "baseNation"
            field: page.form.nation
        }
    }

    FormRow {
        label: "Supply"

        FieldList {
            objectName: "baseSupply"
            field: page.form.supply
        }
    }

    SidesHeading { text: "Each side" }

    SidesLists {
        label: "Objective"
        pair: page.form.objective
    }

    SidesLists {
        label: "Guerrillas"
        pair: page.form.guerrillas
    }
}
