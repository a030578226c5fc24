import QtQuick
import Varnholt.Platform

// Text shown literally, whatever it holds. It wraps once it is given a width.
Text {
    textFormat: Text.PlainText
    font: Theme.bodyFont
    color: Theme.text
    linkColor: Theme.accent
    wrapMode: Text.Wrap
}
