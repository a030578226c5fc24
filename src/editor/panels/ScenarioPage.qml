import QtQuick
import QtQuick.Layouts
import Varnholt.Editor
import Varnholt.Platform

ScrollColumn {
    id: page

    required property ScenarioForm form

    component Aims: Label {
        Layout.fillWidth: true
        Layout.preferredWidth: Theme.px(100)
        Layout.alignment: Qt.AlignTop
        font: Theme.smallFont
    }

    FormRow {
        label: "Mission name"

        FieldText {
            objectName: "missionName"
            field: page.form.name
            placeholderText: "New Mission"
        }
    }

    FormRow {
        label: "Start date"

        FieldList {
            objectName: "startMonth"
            field: page.form.startMonth
        }

        FieldList {
            objectName: "startYear"
            field: page.form.startYear
            onPressedChanged: if (pressed) page.form.clickYear()
        }
    }

    FormRow {
        label: "Deadline"

        FieldList {
            objectName: "deadlineMonth"
            field: page.form.deadlineMonth
        }

        FieldList {
            objectName: "deadlineYear"
            field: page.form.deadlineYear
        }
    }

    FormRow {
        label: "Winner at deadline"

        FieldList {
            objectName: "defendingTeam"
            field: page.form.defendingTeam
        }
    }

    FormRow {
        label: "Turn length"

        FieldSlider {
            objectName: "turnLength"
            field: page.form.turnLength
        }
    }

    SidesHeading { text: "Victory" }

    FormRow {
        label: "Bases to hold"

        Aims { text: page.form.objectives.communist.text }
        Aims { text: page.form.objectives.allied.text }
    }

    SidesLists {
        label: "Optionals required"
        pair: page.form.optionalsRequired
    }

    SidesTargets {
        label: "Casualties to inflict"
        pair: page.form.casualtyTarget
    }

    SidesTargets {
        label: "Industry to damage"
        pair: page.form.industryTarget
    }

    SidesHeading { text: "War effort" }

    SidesLists {
        label: "AI aggression"
        pair: page.form.aggression
    }

    SidesLists {
        label: "Industry"
        pair: page.form.industry
    }

    FormRow {
        label: "Naval moves"

        FieldSwitch {
            objectName: "Communist Naval moves"
            Layout.preferredWidth: Theme.px(100)
            text: checked ? "Allowed" : "Banned"
            field: page.form.navalMoves.communist
        }

        FieldSwitch {
            objectName: "UN Naval moves"
            Layout.preferredWidth: Theme.px(100)
            text: checked ? "Allowed" : "Banned"
            field: page.form.navalMoves.allied
        }
    }

    SectionTitle {
        Layout.topMargin: Theme.gapSmall
        text: "Rules"
    }

    FieldSwitch {
        text: "Randomised reinforcements"
        field: page.form.randomReinforcements
    }

    FieldSwitch {
        text: "Nuclear weapons"
        field: page.form.nuclearWeapons
    }

    FieldSwitch {
        text: "Historical events"
        field: page.form.historicalEvents
    }
}
