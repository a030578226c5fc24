"""The symbols of the location markers and the badges of the range circles, bold enough to read at twenty pixels."""
from drawing import (AMBER, INK, OFF_WHITE, WHITE, circle, document, line, outline_of, outlined, path, place, rect,
                     star_points)

SIZE = 128
AXIS_RED, ALLIED_BLUE = "#d23c32", "#3478d4"
ALARM = "#ff4a2e"

# Silhouettes about the origin, within 60 units of it.
JET = ("M0,-57Q7,-49 8,-22L53,14V28L8,12L6,35L23,47V56L0,51L-23,56V47L-6,35L-8,12L-53,28V14L-8,-22Q-7,-49 0,-57Z")
HELICOPTER = ("M-42,-33H58V-25H13V-16H20Q42,-14 52,8Q55,22 38,23H33V30H50V37H-12V30H0V23Q-10,21 -16,8L-52,0L-58,-22"
              "H-49L-41,-10L-8,-12L-2,-16H3V-25H-42ZM8,23V30H25V23ZM23,-8V6H43Q36,-6 23,-8Z")
WARSHIP = ("M-58,10H-46V1H-28V-9H-22V-24H-10V-9H-4V-20H1V-38H8V-20H17V-4H22V7H27V-3H38L52,-10L54,-5L42,2V6L59,4L45,31H-52Z")
TANK = ("M-50,8L-44,-3H-30Q-30,-24 -10,-24V-30H2V-24Q14,-23 18,-18H58V-11H20V-3H36L50,8L46,11H-47Z"
        "M-47,15H46Q44,32 30,33H-32Q-46,32 -47,15Z")
LORRY = "M-52,-24Q-52,-30 -46,-30H8V6H12V-22H30L36,-4H52V19H-52ZM17,-17V-4H30L26,-17Z"
HORSE = ("M30,-48L34,-40L52,-20L47,-14L33,-22L27,-2L25,9L39,17L37,34L31,33L32,21L20,18L19,47H11L11,15Q-4,17 -16,11"
         "L-23,26L-19,47H-27L-32,25L-30,17L-38,29L-40,47H-48L-45,24L-38,8L-39,-6Q-44,2 -52,12Q-54,-14 -36,-16"
         "Q-26,-20 -12,-15Q-2,-13 5,-18Q12,-36 26,-41Z")
ANCHOR = ("M0,-28A11,11 0 0 1 0,-50A11,11 0 0 1 0,-28V46M-20,-12H20M-38,16Q-32,44 0,46Q32,44 38,16"
          "M-45,25L-38,14L-27,21M45,25L38,14L27,21")


def cased(data, colour, width, casing=9):
    return line(data, INK, width + casing) + line(data, colour, width)


def ring(radius):
    return f"M{-radius},0A{radius},{radius} 0 0 1 {radius},0A{radius},{radius} 0 0 1 {-radius},0Z"


def silhouette(data):
    return line(data, INK, 9) + path(data, WHITE, fill_rule="evenodd")


def side_icon(colour):
    return circle(0, 0, 62, INK) + circle(0, 0, 56, OFF_WHITE) + circle(0, 0, 47, colour)


def ocean():
    waves = "".join(f"M-30,{y}q10,-13 20,0t20,0t20,0" for y in (-13, 13))
    return circle(0, 0, 56, "#16344d", fill_opacity=0.7) + line(ring(56), "#b9dcea", 6) + line(waves, "#b9dcea", 7)


def counter():
    return rect(-58, -40, 116, 80, WHITE, stroke=INK, stroke_width=8, rx=4)


def unknown(frame):
    return frame + line("M-14,-13C-14,-32 15,-32 15,-14C15,-3 0,-4 0,8", INK, 10) + circle(0, 24, 6.5, INK)


def supply_badge(colour, mark):
    """Sits on the lower right corner of the army counter."""
    return place(circle(0, 0, 31, INK) + circle(0, 0, 25, colour) + mark, 32, 30)


def damage(stage):
    """Cracks spread, then the place chars and burns."""
    cracks = ("M30,-36L16,-22L22,-10L6,-2", "M-44,16L-26,10L-20,22L-4,14M6,-2L-4,14",
              "M-26,-38L-20,-20L-6,-18L6,-2M-4,14L10,26L6,46", "M6,-2L26,10L44,6M-20,-20L-42,-14")
    fires = {2: [(18, 20, 0.5)], 3: [(-20, -6, 0.5), (17, 16, 0.7)], 4: [(0, 2, 1.2)]}
    flame = (outlined("M2,-36Q8,-22 18,-12Q28,0 24,14Q19,30 0,30Q-20,30 -24,13Q-27,-2 -15,-16Q-14,-7 -8,-5Q-12,-22 2,-36Z",
                      "#ff8a1e", 7) + path("M1,-6Q16,12 10,21Q0,30 -10,21Q-14,10 1,-6Z", "#ffe27a"))
    if stage == 0:
        return ""
    return (circle(0, 0, 47, INK, fill_opacity=0.14 * stage - 0.1) + line("".join(cracks[:stage]), INK, 7)
            + "".join(place(flame, *fire) for fire in fires.get(stage, [])))


def highlight():
    ticks = "M0,-59V-50M0,59V50M-59,0H-50M59,0H50"
    return line(ring(50) + ticks, INK, 10, stroke_opacity=0.8) + line(ring(50) + ticks, WHITE, 6.5)


def factory():
    walls = "M-46,40V-8L-22,-24V-8L2,-24V-8H18L21,-46H37L40,-8H46V40Z"
    return outlined(walls, OFF_WHITE, 12) + "".join(rect(x, 8, 14, 16, INK) for x in (-33, -7, 19))


def soldier():
    helmet = path("M-9,-37Q-8,-52 5,-51Q17,-50 17,-39L20,-36Z", WHITE) + circle(5, -35, 8, WHITE)
    return (helmet + line("M2,-19L-2,6", WHITE, 19) + rect(-22, -25, 14, 24, WHITE, rx=4)
            + line("M0,6L15,23L17,45H25M-3,8L-10,28L-25,42L-20,47", WHITE, 10) + line("M4,-19L13,-4L26,-12", WHITE, 7)
            + line("M2,5L40,-30", WHITE, 5))


def parachute():
    canopy = "M-44,-8C-42,-60 42,-60 44,-8Q33,-19 22,-8Q11,-19 0,-8Q-11,-19 -22,-8Q-33,-19 -44,-8Z"
    return (path(canopy, WHITE) + line("M-42,-8L0,34L42,-8M-21,-8L0,34L21,-8M0,-8V34", WHITE, 3.5)
            + rect(-9, 30, 18, 18, WHITE, rx=3))


def lorry():
    return path(LORRY, WHITE, fill_rule="evenodd") + "".join(
        circle(x, 22, 14, INK) + circle(x, 22, 10.5, WHITE) + circle(x, 22, 4, INK) for x in (-36, -11, 34))


def badge(figure):
    return circle(0, 0, 63, INK) + line(ring(57), AMBER, 5) + place(figure.replace(WHITE, OFF_WHITE), scale=0.8)


def _documents(art):
    return {name: document(SIZE, SIZE, picture and place(picture, SIZE / 2, SIZE / 2)) for name, picture in art.items()}


def markers():
    return _documents({
        "side_axis": side_icon(AXIS_RED),
        "side_allied": side_icon(ALLIED_BLUE),
        "side_ocean": ocean(),
        "neutral": side_icon("#8b8e88") + line("M-22,0H22", OFF_WHITE, 12, "butt"),
        "army": counter() + line("M-56,-38L56,38M-56,38L56,-38", INK, 7),
        "aircraft": silhouette(JET),
        "helicopter": silhouette(HELICOPTER),
        "navy": silhouette(WARSHIP),
        "unknown_allied": unknown(counter()),
        "unknown_axis": unknown(outlined(outline_of(star_points(0, 0, 56, 2, 1)), WHITE, 13)),
        "supply_low": supply_badge("#ffc533", line("M0,-14V2", INK, 9) + circle(0, 15, 5, INK)),
        "supply_none": supply_badge(ALARM, line("M-11,-11L11,11M-11,11L11,-11", WHITE, 9)),
        "port": cased(ANCHOR, OFF_WHITE, 11, 11),
        "source": factory(),
        "highlight": highlight(),
        "arrow_head": outlined("M-58,-56L58,0L-58,56Z", WHITE, 8),
        **{f"damage_{stage}": damage(stage) for stage in range(5)},
    })


def range_icons():
    def solid(data):
        return path(data, WHITE, fill_rule="evenodd")
    wheels = "".join(circle(x, 24, 5, INK) for x in range(-32, 33, 16))
    figures = {"infantry": soldier(), "tank": solid(TANK) + wheels, "truck": lorry(), "horse": solid(HORSE),
               "sea": solid(WARSHIP), "airborne": parachute(), "helicopter": solid(HELICOPTER), "aircraft": solid(JET)}
    return _documents({name: badge(figure) for name, figure in figures.items()})
