import Varnholt.Platform

// A square button that shows only its `iconName`.
Button {
    tone: Theme.raised
}
