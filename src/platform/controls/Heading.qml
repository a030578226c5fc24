import QtQuick
import Varnholt.Platform

Label {
    font: Theme.headingFont
    wrapMode: Text.NoWrap
    elide: Text.ElideRight
}
