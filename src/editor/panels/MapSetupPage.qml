import QtQuick
import QtQuick.Layouts
import Varnholt.Editor
import Varnholt.Platform

ScrollColumn {
    id: page

    required property MapForm form

    signal centreRequested

    component Hint: Label {
        Layout.fillWidth: true
        font: Theme.smallFont
        color: Theme.textMuted
    }

    component FillButton: Button {
        Layout.fillWidth: true
        Layout.preferredWidth: Theme.touch
        iconName: "plus"
    }

    SectionTitle { text: "Extent" }

    FormRow {
        label: "Centre"
        labelWidth: Theme.px(110)

        Label {
            Layout.fillWidth: true
            text: page.form.centre
            font: Theme.strongFont
        }

        Button {
            text: "Choose Centre"
            iconName: "target"
            onClicked: page.centreRequested()
        }
    }

    FormRow {
        label: "Radius"
        labelWidth: Theme.px(110)

        FieldSlider {
            objectName: "radius"
            field: page.form.radius
            stepSize: 25
            captionWidth: Theme.px(100)
        }
    }

    Hint {
        text: `The mission has ${page.form.extent}. Single bases can be included or excluded on their Info tab; `
              + "a new centre or radius replaces those choices."
    }

    SectionTitle {
        Layout.topMargin: Theme.gapSmall
        text: "Random forces"
    }

    RowLayout {
        spacing: Theme.gap

        FillButton {
            text: "Land Units"
            onClicked: page.form.addRandomLandUnits()
        }

        FillButton {
            text: "Air Units"
            onClicked: page.form.addRandomAirUnits()
        }

        FillButton {
            text: "Naval Units"
            onClicked: page.form.addRandomNavalUnits()
        }
    }

    Label {
        objectName: "forces"
        Layout.fillWidth: true
        text: page.form.forces
    }

    Hint { text: "Each press adds units of the start date all over the map, most of them at the larger bases." }
}
