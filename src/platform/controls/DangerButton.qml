import Varnholt.Platform

// For what cannot be undone.
Button {
    tone: Theme.danger
}
