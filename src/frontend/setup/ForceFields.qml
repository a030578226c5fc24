import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Frontend

// What one side starts a sandbox game with.
ColumnLayout {
    id: fields

    required property SandboxForces forces
    property string side
    property alias tone: caption.tone

    spacing: Theme.px(4)

    SideCaption {
        id: caption
        text: fields.side
    }
    RowLayout {
        spacing: Theme.gap

        ChoiceField { label: "Industry"; choice: fields.forces.industry }
        ChoiceField { label: "Army"; choice: fields.forces.army }
        ChoiceField { label: "Air force"; choice: fields.forces.air }
        ChoiceField { label: "Navy"; choice: fields.forces.sea }
    }
}
