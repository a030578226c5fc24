"""Running gear, turrets, guns and the stowage that vehicles have in common."""
import math

import numpy

from solids import (
    DARK,
    GLASS,
    INSIGNIA,
    PAINT,
    RUBBER,
    STEEL,
    TRACK,
    WOOD,
    ball,
    body,
    both,
    box,
    circle,
    moved,
    rectangle,
    rod,
    slab,
    star,
)

CANVAS, MISSILE = "#857f5c", "#c4c7bd"


def wheel(x, y, z, radius, width=0.08, hub=0.78, spokes=0):
    disc = rod((x, y - width / 2, z), (x, y + width / 2, z), radius, RUBBER, sides=16)
    disc.mark("sides", circle(x, z, radius * hub), PAINT).mark("sides", circle(x, z, radius * hub * 0.3, 8), DARK)
    for a, b in circle(x, z, radius * hub * 0.66, spokes):
        disc.mark("sides", circle(a, b, radius * 0.1, 6), DARK)
    return disc


def tracks(length, width, top, wheels, radius, rollers=0, bogies=False):
    """Both tracks, with road wheels, raised end wheels and return rollers on their outer faces."""
    end = min(0.3, top * 0.3)
    tip, run = length / 2 - end - 0.06, length / 2 - 0.62 - radius
    xs = numpy.linspace(-run, run, wheels)
    loop = [
        point
        for way in (1, -1)
        for point in circle(way * tip, top - end - 0.06, end + 0.06, 12)
        + circle(way * run, radius + 0.06, radius + 0.06, 12)
    ]

    def one(side):
        y = side * (width / 2 + 0.04)
        belt = slab(loop, side * (width / 2 - 0.5), side * width / 2, TRACK)
        for z in numpy.arange(0.15, top - 0.05, 0.13):
            belt.mark("front back", [(side * (width / 2 - 0.48), z), (side * (width / 2 - 0.02), z)], filled=False)
        parts = [belt] + [wheel(x, y, radius + 0.06, radius, hub=0.84, spokes=6 * (radius > 0.36)) for x in xs]
        parts += [wheel(way * tip, y, top - end - 0.06, end, hub=0.92, spokes=6) for way in (1, -1)]
        parts += [wheel(x, y, top - 0.17, 0.11) for x in numpy.linspace(-run * 0.72, run * 0.72, rollers)]
        if bogies:
            parts += [
                slab(
                    [(x - 0.36, radius), (x + 0.36, radius), (x + 0.14, top - 0.25), (x - 0.14, top - 0.25)],
                    y + side * 0.05,
                    y + side * 0.12,
                    shade=-0.08,
                )
                for x in (xs[:-1:2] + xs[1::2]) / 2
            ]
        return parts

    return both(one)


def tyres(xs, width, radius):
    return both(lambda side: [wheel(x, side * (width / 2 - 0.16), radius, radius, 0.32, 0.56) for x in xs])


def oval(squareness=2.0, taper=0.0):
    """The left half of a rounded plan; a positive `taper` narrows the front."""
    angles = numpy.linspace(0, math.pi, 11)
    xs = numpy.sign(numpy.cos(angles)) * abs(numpy.cos(angles)) ** (2 / squareness)
    return [(x, abs(math.sin(angle)) ** (2 / squareness) * (1 - taper * x)) for x, angle in zip(xs, angles)]


# fmt: off
# Half a plan from nose to tail, and the share of it left at each share of the height.
TURRETS = {
    "dome": (oval(), ((0, 1), (0.3, 0.98), (0.62, 0.86), (0.87, 0.64), (1, 0.36))),
    "pan": (oval(), ((0, 0.92), (0.14, 1), (0.55, 0.85), (0.86, 0.6), (1, 0.36))),
    "cast": (oval(2.7), ((0, 0.9), (0.2, 1), (0.75, 0.93), (1, 0.76))),
    "turtle": (oval(2.2, 0.16), ((0, 0.86), (0.22, 1), (0.6, 0.92), (0.88, 0.74), (1, 0.55))),
    "cone": (oval(), ((0, 1), (1, 0.68))),
    "drum": (oval(), ((0, 1), (1, 0.9))),
    "hexagon": ([(1, 0.42), (0.45, 0.95), (-0.1, 1), (-1, 0.6)], ((0, 0.92), (0.15, 1), (0.9, 0.85), (1, 0.78))),
    "square": ([(1, 0.66), (0.6, 1), (-0.7, 1), (-1, 0.8)], ((0, 1), (1, 0.92))),
    "wedge": ([(1, 0.25), (0.55, 1), (-0.6, 1), (-1, 0.85)], ((0, 0.94), (0.15, 1), (1, 0.83))),
}
# fmt: on


def turret_shell(shape, length, width, height):
    plan, rings = TURRETS[shape]
    shell = body([(x * share * length / 2, y * share * width / 2, z * height) for x, y in plan for z, share in rings])
    return shell.mark("sides", star(0, height * 0.48, min(0.22, height * 0.3)), INSIGNIA)


def barrel(length, radius, fittings=""):
    """A gun along +x from the origin. `fittings` may name a brake, and a fume extractor at the middle or the tip."""
    swellings = {"middle": (0.52, 0.66, 1.55), "tip": (0.8, 0.92, 1.55), "brake": (1 - 0.3 / length, 1, 1.8)}
    pieces, reached = [], 0
    for start, end, girth in (
        [(0, 0.14, 1.45)] + [row for name, row in swellings.items() if name in fittings] + [(1, 1, 0)]
    ):
        pieces += [(a, b, g) for a, b, g in ((reached, start, 1), (start, end, girth)) if b > a]
        reached = max(reached, end)
    rods = [rod((a * length, 0, 0), (b * length, 0, 0), radius * girth) for a, b, girth in pieces]
    rods[-1].mark("front", circle(0, 0, radius * 0.7, 8), DARK)
    return moved(rods, part="gun")


def machine_gun(x, y, z):
    return [
        rod((x, y, z), (x, y, z + 0.28), 0.03, STEEL),
        box(x - 0.25, x + 0.25, y - 0.05, y + 0.05, z + 0.28, z + 0.4, STEEL),
        rod((x + 0.25, y, z + 0.35), (x + 1, y, z + 0.42), 0.025, STEEL),
    ]


def hatch(x, y, z, radius=0.3, height=0.07):
    drum = rod((x, y, z), (x, y, z + height), radius, sides=14)
    if height > 0.15:
        drum.mark("sides", rectangle(x - 0.1, x + 0.1, z + height * 0.45, z + height * 0.75), DARK)
    return [drum, ball((x, y, z + height), (radius * 0.85, radius * 0.85, 0.07), lowest=0)]


def lamp(x, y, z, radius=0.09):
    return rod((x - 0.1, y, z), (x + 0.06, y, z), radius).mark("front", circle(y, z, radius * 0.75, 8), "#dcd8b8")


def aerial(x, y, z, height=1.3):
    return rod((x, y, z), (x - 0.15, y, z + height), 0.012, DARK, sides=4)


def missile(length, radius, fins, colour=MISSILE):
    """Along +x from the origin; `fins` lists the (start, chord, span) of each set of four."""
    parts = [
        rod((0, 0, 0), (length * 0.84, 0, 0), radius, colour),
        rod((length * 0.84, 0, 0), (length, 0, 0), radius, colour, -0.25, 0.02),
    ]
    for start, chord, span in fins:
        blade = slab(
            [(start, radius), (start + chord, radius), (start + chord * 0.25, span), (start, span)],
            -0.012,
            0.012,
            colour,
        )
        parts += [piece for roll in (45, 135, 225, 315) for piece in moved([blade], roll=roll)]
    return parts


def pioneer_tools(x, y, z):
    return [
        rod((x, y, z + 0.03), (x + 0.9, y, z + 0.03), 0.025, WOOD),
        box(x + 0.9, x + 1.15, y - 0.08, y + 0.08, z, z + 0.04, STEEL),
    ]


def cab(x0, x1, half, floor, roof, rake=0.18):
    """A lorry's cab, glazed on three sides."""
    sill = floor + (roof - floor) * 0.52
    shell = body(
        [
            (x0, half, floor),
            (x1, half, floor),
            (x1, half, sill),
            (x0, half, sill),
            (x0, half - 0.06, roof - 0.08),
            (x1 - rake, half - 0.06, roof - 0.08),
            (x0 + 0.1, half - 0.2, roof),
            (x1 - rake - 0.12, half - 0.2, roof),
        ]
    )
    for side in (1, -1):
        shell.mark("front", rectangle(side * 0.04, side * (half - 0.14), sill + 0.06, roof - 0.14), GLASS)
    shell.mark("sides", rectangle(x0 + 0.3, x1 - rake - 0.1, sill + 0.06, roof - 0.16), GLASS)
    shell.mark(
        "sides",
        [(x0 + 0.22, sill), (x0 + 0.22, floor + 0.08), (x1 - 0.12, floor + 0.08), (x1 - 0.12, sill)],
        filled=False,
    )
    return shell.mark("sides", star((x0 + x1) / 2, (floor + sill) / 2, 0.22), INSIGNIA)


def strut(start, end, radius=0.07):
    return rod(start, end, radius, shade=-0.12, sides=4)
