pragma Singleton
import QtQuick
import Varnholt.Platform

// Every colour, size and font of the interface: a staff officer's map table.
QtObject {
    // Surfaces, from the table top upward
    readonly property color table: "#14160f"
    readonly property color well: "#171a14"
    readonly property color panel: "#23271e"
    readonly property color raised: "#2f3427"
    readonly property color olive: "#454d33"
    readonly property color line: "#3c4231"
    readonly property color edge: "#687249"
    readonly property color veil: "#b80b0c08"
    readonly property color glass: "#f51b1e16"
    readonly property color shadow: "#59000000"

    // Ink
    readonly property color text: "#ece7d5"
    readonly property color textMuted: "#aeb096"
    readonly property color textFaint: "#787c66"
    readonly property color textOnAccent: "#1f1705"

    // The one accent, and rust for what cannot be undone
    readonly property color accent: "#e6a935"
    readonly property color accentLight: "#f7c765"
    readonly property color accentWash: "#2be6a935"
    readonly property color danger: "#8a4420"
    readonly property color dangerText: "#f0a070"

    // Red and blue belong to the two sides alone
    readonly property color communist: "#d9493e"
    readonly property color allied: "#4f8fdc"

    // Sizes are given for a window of 1280 x 720 or 720 x 1280 and grow with it
    readonly property real unit: ScreenLayout.unit
    readonly property int hairline: Math.max(1, Math.floor(unit))
    readonly property int radius: px(4)
    readonly property int gapSmall: px(6)
    readonly property int gap: px(10)
    readonly property int margin: px(16)
    readonly property int touch: px(46)
    readonly property int icon: px(22)
    readonly property int scrollGutter: px(14)

    readonly property font smallFont: typeface(15, Font.Normal, 0)
    readonly property font bodyFont: typeface(18, Font.Normal, 0)
    readonly property font strongFont: typeface(18, Font.DemiBold, 0)
    readonly property font buttonFont: typeface(17, Font.DemiBold, 0.2)
    readonly property font captionFont: typeface(14, Font.Bold, 1.4)
    readonly property font headingFont: typeface(23, Font.Bold, 0.2)
    readonly property font titleFont: typeface(34, Font.Bold, 0.4)

    readonly property int quick: 110
    readonly property int longPress: 300
    readonly property real disabledOpacity: 0.4

    function px(units: real): int {
        return Math.round(units * unit)
    }

    function typeface(size: real, weight: int, spacing: real): font {
        return Qt.font({ family: "Inter", pixelSize: px(size), weight: weight,
                         letterSpacing: spacing * unit, hintingPreference: Font.PreferVerticalHinting })
    }
}
