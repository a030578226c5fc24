"""Lorries, armoured cars, towed guns and missile launchers, and the craft that carry raiders."""
import numpy

from armour import Turret, turret_model
from fittings import CANVAS, barrel, cab, lamp, missile, strut, tyres, wheel
from solids import (
    DARK,
    GLASS,
    INSIGNIA,
    RUBBER,
    STEEL,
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
    solid,
    star,
)


def chassis(length, axles, radius=0.52, bonnet=1.5, rounded=False):
    """A bonneted lorry without its load; the load bed runs from the tail to the x that is returned with it."""
    nose, floor = length / 2, radius * 2
    scuttle, crown = nose - bonnet, 0.25 if rounded else 0.06
    hood = body(
        [
            (scuttle, 0.62, floor - 0.1),
            (nose, 0.48, floor - 0.1),
            (scuttle, 0.62, floor + 0.75 - crown),
            (nose, 0.48, floor + 0.66 - crown),
            (scuttle, 0.62 - crown, floor + 0.75),
            (nose - crown, 0.48 - crown, floor + 0.68),
        ]
    )
    hood.grille("front", -0.36, 0.36, floor, floor + 0.6 - crown, 8).grille(
        "sides", scuttle + 0.3, nose - 0.5, floor + 0.3, floor + 0.5, 6
    )
    wing = [(scuttle, floor + 0.02), (nose, floor + 0.02), (nose - 0.3, floor + 0.22), (scuttle + 0.35, floor + 0.22)]
    parts = [
        box(-nose, nose, -0.45, 0.45, floor - 0.4, floor - 0.1, STEEL),
        box(nose, nose + 0.15, -1.05, 1.05, floor - 0.35, floor - 0.15),
        hood,
        cab(scuttle - 1.35, scuttle, 1.0, floor - 0.1, floor + 1.45),
        *tyres([nose - 0.75, *axles], 2.3, radius),
        *both(
            lambda side: [
                slab(wing, side * 0.62, side * 1.15),
                lamp(nose - 0.2, side * 0.8, floor + 0.33, 0.11),
                rod((scuttle - 2.1, side * 0.75, floor - 0.3), (scuttle - 1.4, side * 0.75, floor - 0.3), 0.22),
            ]
        ),
    ]
    return parts, scuttle - 1.45


def lorry(length, axles, radius, bonnet, rounded, planks=None):
    parts, front = chassis(length, axles, radius, bonnet, rounded)
    tail, floor = -length / 2, radius * 2 + 0.08
    bed = box(tail, front, -1.15, 1.15, floor, floor + 0.55, *([planks] if planks else []))
    bed.grille("sides", tail + 0.1, front - 0.1, floor, floor + 0.55, 6).mark(
        "sides", [(tail, floor + 0.28), (front, floor + 0.28)], filled=False
    )
    tilt = body(
        [(x, y, floor + z) for x in (tail, front) for y, z in ((1.15, 0.55), (1.12, 1.45), (0.95, 1.72), (0.5, 1.82))],
        CANVAS,
    )
    tilt.grille("sides", tail + 0.7, front - 0.7, floor + 0.6, floor + 1.45, 4).grille(
        "top", tail + 0.7, front - 0.7, -0.5, 0.5, 4
    )
    return parts + [bed, tilt.mark("back", rectangle(-0.75, 0.75, floor + 0.58, floor + 1.5), DARK)]


def katyusha():
    parts, _ = chassis(6.4, (-2.2, -1.05))
    rails = [
        piece
        for y in numpy.linspace(-0.95, 0.95, 6)
        for piece in [box(-2.9, 1.9, y - 0.04, y + 0.04, 2, 2.16, STEEL)]
        + moved(missile(1.7, 0.08, [], "#a9aca0"), (-2.8, y, 2.25))
    ]
    rails += [box(x, x + 0.1, -1.05, 1.05, 1.9, 2) for x in (-2.5, -1, 0.6)]
    return parts + [
        box(-3.1, 0.2, -1.1, 1.1, 1.1, 1.22),
        *moved(rails, pitch=19, about=(-2.6, 0, 2), part="gun"),
        *both(
            lambda side: [
                strut((-2.4, side * 0.8, 1.22), (-2.4, side * 0.8, 1.9)),
                strut((-1.8, side * 0.8, 1.22), (-0.9, side * 0.8, 2.4)),
            ]
        ),
    ]


def grad():
    parts, _ = chassis(7.3, (-2.6, -1.25), 0.6, 1.6, True)
    pack = box(-3.3, -0.1, -0.85, 0.85, 1.95, 2.7).grille("sides", -2.7, -0.7, 1.95, 2.7, 2)
    for z in numpy.linspace(2.05, 2.6, 4):
        pack.mark("sides", [(-3.3, z + 0.09), (-0.1, z + 0.09)], filled=False)
        for y in numpy.linspace(-0.75, 0.75, 10):
            pack.mark("front back", circle(y, z, 0.065, 6), DARK)
    for y in numpy.linspace(-0.67, 0.67, 9):
        pack.mark("top", [(-3.3, y), (-0.1, y)], filled=False)
    return parts + [
        box(-3.6, 0.5, -1.15, 1.15, 1.25, 1.4),
        rod((-2.4, 0, 1.4), (-2.4, 0, 2), 0.55),
        *moved([pack], pitch=22, about=(-2.6, 0, 1.95), part="gun"),
    ]


def heavy_carrier(length, axles):
    nose = length / 2
    return [
        box(-nose, nose - 2, -1.3, 1.3, 1.3, 1.6),
        cab(nose - 2, nose, 1.35, 1.3, 2.9, 0.35),
        box(-nose, nose, -0.8, 0.8, 0.7, 1.3, STEEL),
        box(nose - 3.8, nose - 2.2, -1.2, 1.2, 1.6, 2.7).grille("sides", nose - 3.6, nose - 2.4, 1.9, 2.5, 6),
        *tyres(axles, 2.9, 0.64),
        *both(lambda side: [lamp(nose + 0.05, side, 1.5, 0.12)]),
    ]


def sa10():
    tubes = [
        rod((x, y, a), (x, y, b), radius)
        for x in (-4.6, -3.75)
        for y in (-0.45, 0.45)
        for a, b, radius in ((1.6, 3.2, 0.39), (3.2, 3.35, 0.42), (3.35, 6.2, 0.39), (6.2, 6.4, 0.42))
    ]
    return (
        heavy_carrier(9.6, (-3.4, -1.9, 1.7, 3.2))
        + moved(tubes, part="gun")
        + [strut((-1, 0, 1.6), (-3.3, 0, 4.2), 0.14)]
    )


def patriot():
    cells = [
        box(-4.3, 0.9, y, y + 0.95, z, z + 0.85)
        .grille("sides", -3.7, 0.3, z, z + 0.85, 6)
        .mark("front back", rectangle(y + 0.12, y + 0.83, z + 0.1, z + 0.75), CANVAS)
        for y in (-0.98, 0.03)
        for z in (1.9, 2.78)
    ]
    return (
        heavy_carrier(9.6, (-3.6, -2.1, 1.9, 3.4))
        + moved(cells, pitch=34, about=(-3.9, 0, 1.9), part="gun")
        + [strut((-0.6, 0, 1.6), (-1.3, 0, 3.6), 0.16)]
    )


def outriggers(reach):
    return [
        piece
        for yaw in (45, 135, 225, 315)
        for piece in moved(
            [
                slab([(0.6, 0.1), (0.6, 0.45), (reach, 0.25), (reach, 0.1)], -0.12, 0.12),
                rod((reach, 0, 0), (reach, 0, 0.1), 0.3),
            ],
            yaw=yaw,
        )
    ]


def sa2():
    booster = missile(2.9, 0.32, [(0, 1.3, 1.2)])
    del booster[1]
    rocket = booster + moved(missile(7.4, 0.24, [(0.2, 0.45, 0.55), (2, 1.5, 0.85), (5.6, 0.3, 0.4)]), (2.44, 0, 0))
    ramp = moved(rocket, (-3.6, 0, 2.3)) + [slab([(-2.6, 1.95), (2.6, 2), (2.6, 1.85), (-1.2, 1.45)], -0.17, 0.17)]
    return outriggers(2.6) + [
        rod((0, 0, 0.1), (0, 0, 0.6), 0.85, sides=14),
        body([(-1.5, 0.6, 0.6), (1, 0.6, 0.6), (-1.2, 0.5, 1.45), (0, 0.5, 1.7)]),
        *moved(ramp, pitch=24, about=(-1, 0, 1.7), part="gun"),
    ]


def hawk():
    rounds = [
        piece
        for y, z in ((-0.95, 1.95), (0, 2.45), (0.95, 1.95))
        for piece in moved(missile(5, 0.18, [(0.1, 2.5, 0.6)]), (-2, y, z))
    ]
    return (
        outriggers(2.1)
        + tyres([-0.5], 2.3, 0.42)
        + [
            box(-0.9, 0.8, -0.6, 0.6, 0.4, 0.9),
            box(-0.6, 0.4, -0.4, 0.4, 0.9, 1.6),
            *moved(rounds + [box(-0.9, 0.7, -1, 1, 1.55, 1.75)], pitch=24, about=(-0.3, 0, 1.7), part="gun"),
        ]
    )


def armoured_car(length, width, height, axles, radius, turret, wings):
    """A faceted hull, widest at the waist."""
    nose, half, waist = length / 2, width / 2 - 0.3, radius * 2 + 0.05
    upper = body(
        [
            (nose, half * 0.6, waist),
            (nose * 0.3, half + 0.12, waist),
            (-nose, half * 0.8, waist),
            (nose * 0.9, half * 0.5, waist + 0.18),
            (nose * 0.3, half * 0.7, height),
            (-nose * 0.5, half * 0.7, height),
            (-nose * 0.95, half * 0.6, height - 0.25),
        ]
    )
    upper.mark("front", rectangle(-0.25, 0.25, height - 0.22, height - 0.1), DARK).mark(
        "sides", star(-0.1, (waist + height) / 2, 0.18), INSIGNIA
    )
    lower = body(
        [
            (nose, half * 0.6, waist),
            (-nose, half * 0.8, waist),
            (0, half, waist),
            (nose - 0.5, half * 0.5, 0.35),
            (0.3 - nose, half * 0.5, 0.35),
        ],
        shade=-0.1,
    )
    guards = both(
        lambda side: [
            slab(
                [(a, waist - 0.12), (b, waist - 0.12), (b - 0.2, waist + 0.08), (a + 0.2, waist + 0.08)],
                side * half,
                side * (half + 0.34),
            )
            for a, b in wings
        ]
        + [lamp(nose - 0.35, side * (half + 0.1), waist + 0.18)]
    )
    return [upper, lower, *guards, *tyres(axles, width, radius)] + turret_model(turret, height)


def field_gun(length, calibre, fittings, elevation):
    shield = both(
        lambda side: [
            slab([(0.32, 0.45), (0.36, 0.45), (0.12, 1.55), (0.08, 1.55)], side * 0.17, side * 0.75).mark(
                "front back", rectangle(side * 0.3, side * 0.5, 1.2, 1.32), DARK
            )
        ]
    )
    trails = both(
        lambda side: [
            strut((-0.1, side * 0.3, 0.55), (-3, side * 1.1, 0.12), 0.11),
            box(-3.15, -3, side * 0.85, side * 1.35, 0, 0.35),
        ]
    )
    tube = barrel(length, calibre / 1400 + 0.02, fittings) + [
        box(-0.9, 0, -0.14, 0.14, -0.14, 0.14, STEEL),
        box(-0.7, 1.1, -0.11, 0.11, -0.32, -0.14),
        rod((-0.3, 0, 0.22), (0.9, 0, 0.22), 0.07),
    ]
    crates = [box(-2.2, -1.3, y, y + 0.35, 0, 0.28, WOOD) for y in (-1.9, 1.6)]
    return moved(
        [
            *shield,
            *trails,
            *crates,
            box(-0.3, 0.2, -0.72, 0.72, 0.45, 0.75),
            *tyres([0], 2.1, 0.52),
            *moved(tube, (0, 0, 1.12), pitch=elevation, part="gun"),
        ],
        (0.6, 0, 0),
    )


def helicopter(length, height, blades, skids):
    nose, boom, top = length * 0.3, -length * 0.15, 0.45 + height
    cabin = body(
        [
            (x, y * share, 0.45 + height * (lift + z * share * (1 - lift)))
            for y, z in ((0.75, 0), (1.15, 0.2), (1.15, 0.75), (0.7, 1))
            for x, share, lift in (
                (nose, 0.35, 0.15),
                (nose - 0.5, 0.65, 0.04),
                (nose - 1.5, 1, 0),
                (boom + 1.3, 1, 0),
                (boom, 0.6, 0.5),
            )
        ]
    )
    cabin.mark(
        "sides",
        [
            (nose - 0.7, top - height * 0.5),
            (nose - 1.9, top - height * 0.5),
            (nose - 1.9, top - height * 0.2),
            (nose - 1.4, top - height * 0.2),
        ],
        GLASS,
    )
    for side in (1, -1):
        cabin.mark("front", rectangle(side * 0.06, side * 0.62, top - height * 0.45, top - height * 0.1), GLASS)
    for shape in (
        [rectangle(-0.3, 1.2, 0.9, top - 0.5)] if skids else [circle(x, top - 0.95, 0.22) for x in (-0.7, 0.2, 1.1, 2)]
    ):
        cabin.mark("sides", shape, DARK)
    tail = -length * 0.68
    parts = [
        cabin,
        rod((boom, 0, top - 0.65), (tail, 0, top - 0.35), 0.42, end_radius=0.16).mark(
            "sides", star(boom - 1, top - 0.6, 0.26), INSIGNIA
        ),
        slab(
            [(tail + 0.6, top - 0.3), (tail - 0.1, top - 0.45), (tail - 0.9, top + 1.1), (tail - 0.5, top + 1.1)],
            -0.05,
            0.05,
        ),
        ball((-0.3, 0, top), (1.9, 0.6, 0.65), lowest=0),
        rod((0.3, 0, top + 0.6), (0.3, 0, top + 1.1), 0.09, STEEL),
        rod((tail - 1.3, -0.15, top + 0.2), (tail - 0.1, -0.15, top + 1.8), 0.06, STEEL),
    ]
    for i in range(blades):
        parts += moved(
            [box(0.1, length * 0.52, -0.22, 0.22, 0, 0.05, STEEL)], (0.3, 0, top + 1.1), yaw=-12 + 360 * i / blades
        )
    return parts + both(
        lambda side: [strut((x, side * 0.8, 0.5), (x, side * 1.25, 0.05), 0.05) for x in (-0.3, 1.7)]
        + (
            [rod((-0.9, side * 1.25, 0), (2.6, side * 1.25, 0), 0.06, STEEL)]
            if skids
            else [wheel(x, side * 1.35, 0.1, 0.33, 0.2, 0.4) for x in (-0.3, 1.7)]
        )
    )


def rubber_boat():
    def tube(start, end):
        return solid(
            [point for centre in (start, end) for point in ball(centre, (0.28, 0.28, 0.28)).points], RUBBER, 0.12
        )

    tubes = both(
        lambda side: [
            tube((-2.2, side * 0.7, 0.28), (1.2, side * 0.7, 0.28)),
            tube((1.35, side * 0.66, 0.3), (2.2, side * 0.1, 0.55)),
        ]
    )
    return tubes + [
        box(-1.8, 1.4, -0.42, 0.42, 0.05, 0.15, STEEL),
        ball((-2, 0, 0.85), (0.3, 0.18, 0.22), STEEL),
        rod((-2, 0, 0.1), (-2, 0, 0.65), 0.07, STEEL),
        rod((-1, -0.8, 0.6), (0.9, 0.2, 0.7), 0.04, WOOD),
    ]


# fmt: off
WHEELED = {
    "gmc": lambda: lorry(6.6, (-2.3, -1.15), 0.5, 1.5, False),
    "m35": lambda: lorry(6.9, (-2.4, -1.15), 0.56, 1.6, False),
    "gaz51": lambda: lorry(5.7, (-1.5,), 0.46, 1.3, True, "#6f6f45"),
    "ural": lambda: lorry(7.3, (-2.6, -1.25), 0.6, 1.6, True),
    "ba64": lambda: armoured_car(3.7, 1.8, 1.6, (-1.1, 1.1), 0.42, Turret("hexagon", -0.3, 0.95, 0.95, 0.35, 0.6, 8, "open"), ((-1.7, -0.5), (0.5, 1.7))),
    "ferret": lambda: armoured_car(3.8, 1.95, 1.5, (-1.15, 1.15), 0.47, Turret("square", 0, 1.05, 1, 0.34, 0.6, 8, "hatch"), ((-1.85, -0.5), (0.5, 1.85))),
    "m8": lambda: armoured_car(5, 2.5, 1.5, (-1.7, -0.55, 1.6), 0.48, Turret("drum", 0, 1.7, 1.6, 0.62, 1.4, 37, "mantlet open mg"), ((-2.45, 0.2), (0.85, 2.35))),
    "zis3": lambda: field_gun(3, 76, "brake", 10),
    "howitzer": lambda: field_gun(2.1, 105, "", 24),
    "katyusha": katyusha, "grad": grad, "sa2": sa2, "sa10": sa10, "hawk": hawk, "patriot": patriot,
    "huey": lambda: helicopter(12, 1.9, 2, True),
    "mi8": lambda: helicopter(15, 2.3, 5, False),
    "rubber_boat": rubber_boat,
}
# fmt: on
