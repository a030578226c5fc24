import QtQuick
import QtQuick.Layouts
import Varnholt.Editor
import Varnholt.Platform
import Varnholt.Screen

// The units of one kind at the selected base, under the controls that add another.
ColumnLayout {
    id: page

    required property MissionEditor editor

    spacing: Theme.gap

    RowLayout {
        Layout.fillHeight: false
        Layout.rightMargin: Theme.scrollGutter
        spacing: Theme.gapSmall

        FieldList {
            objectName: "newUnitNation"
            field: page.editor.newUnit.nation
        }

        FieldList {
            objectName: "newUnitType"
            Layout.preferredWidth: Theme.px(115)
            field: page.editor.newUnit.type
        }

        PrimaryButton {
            text: "Add"
            iconName: "plus"
            enabled: page.editor.newUnit.type.options.length > 0
            onClicked: page.editor.addUnit()
        }
    }

    UnitList {
        Layout.fillWidth: true
        Layout.fillHeight: true
        units: page.editor.units
        emptyText: "No such units here yet"
    }
}
