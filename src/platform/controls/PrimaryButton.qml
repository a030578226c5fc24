import Varnholt.Platform

// The one step forward on a page.
Button {
    tone: Theme.accent
    ink: Theme.textOnAccent
}
