"""Each navy's paint and ensign."""

from shapely.geometry import box

from drafting.drawing import oval
from shipwright import Paint

RED, WHITE, BLUE, YELLOW, SKY = "#b9342c", "#efece0", "#2b4a86", "#e2b63c", "#5f9bcb"

# Hull, upperworks and deck.
HAZE_GREY = ("#8b959c", "#a3acb1", "#566069")
ADMIRALTY_GREY = ("#a3b0b1", "#b9c3c1", "#5c7064")
FRENCH_GREY = ("#98a4ae", "#b0b9bf", "#62676b")
SOVIET_GREY = ("#7a868d", "#98a2a6", "#8b5543")
CHINESE_GREY = ("#8fa3ab", "#aab9bd", "#725a4c")


# An ensign is a list of shapes and colours on a unit square, with the hoist at x = 0.
def stripes(*colours):
    return [(box(0, 0, 1, 1 - i / len(colours)), colour) for i, colour in enumerate(colours)]


def canton(colour):
    return [(box(0, 0.5, 0.45, 1), colour)]


def disc(colour, x=0.5, y=0.5, radius=0.28):
    return [(oval(x, y, 0.6 * radius, radius), colour)]


SAINT_GEORGE = [(box(0.45, 0, 0.56, 1).union(box(0, 0.41, 1, 0.59)), RED)]
TRICOLOUR = [(box(i / 3, 0, 1, 1), colour) for i, colour in enumerate((BLUE, WHITE, RED))]

NAVIES = {
    "generic": Paint(*HAZE_GREY),
    "us": Paint(*HAZE_GREY, stripes(RED, WHITE, RED, WHITE, RED) + canton(BLUE)),
    "republic-of-china": Paint(*HAZE_GREY, stripes(RED) + canton(BLUE) + disc(WHITE, 0.22, 0.75, 0.14)),
    "south-korea": Paint(*HAZE_GREY, stripes(WHITE) + disc(BLUE) + disc(RED, y=0.6, radius=0.19)),
    "south-vietnam": Paint(*HAZE_GREY, stripes(YELLOW, YELLOW, RED, YELLOW, RED, YELLOW, RED, YELLOW, YELLOW)),
    "thailand": Paint(*HAZE_GREY, stripes(RED, WHITE, BLUE, BLUE, WHITE, RED)),
    "colombia": Paint(*HAZE_GREY, stripes(YELLOW, YELLOW, BLUE, RED)),
    "japan": Paint("#7b848b", "#929aa0", "#535a60", stripes(WHITE) + disc(RED, x=0.42)),
    "commonwealth": Paint(*ADMIRALTY_GREY, stripes(WHITE) + canton(BLUE) + SAINT_GEORGE),
    "dutch": Paint(*ADMIRALTY_GREY, stripes(RED, WHITE, BLUE)),
    "france": Paint(*FRENCH_GREY, TRICOLOUR),
    "ussr": Paint(*SOVIET_GREY, stripes(WHITE, WHITE, WHITE, SKY)
                  + disc(RED, 0.28, 0.62, 0.2) + disc(RED, 0.7, 0.62, 0.2)),
    "north-korea": Paint(*SOVIET_GREY, stripes(BLUE, RED, RED, RED, BLUE) + disc(WHITE, x=0.33, radius=0.22)),
    "communist-china": Paint(*CHINESE_GREY, stripes(RED) + disc(YELLOW, 0.2, 0.7, 0.18)),
    "merchant": Paint("#383b3f", "#dedbcd", "#8b7355", stripes(RED) + canton(BLUE)),
    "tramp": Paint("#5d4a42", "#c9c1a8", "#7b6449", stripes(RED)),
    "army": Paint("#66705a", "#7d866d", "#474e40"),
    "timber": Paint("#6b5038", "#8d7250", "#a58b62"),
}
