import Varnholt.Platform

// A square button that shows only its `iconName`.
Button {
    implicitWidth: Theme.touch
}
