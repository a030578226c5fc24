"""Tanks, carriers and self-propelled guns, from their real proportions."""
from collections import namedtuple

import numpy

from fittings import CANVAS, aerial, barrel, hatch, lamp, machine_gun, missile, pioneer_tools, tracks, turret_shell
from solids import DARK, GLASS, INSIGNIA, PAINT, STEEL, ball, body, both, box, circle, moved, rectangle, rod, slab, star

# `glacis` is how far the front plate leans back, `slope` how far the sides lean in.
Hull = namedtuple("Hull", "length width fender deck glacis slope wheels radius rollers features")
Turret = namedtuple("Turret", "shape x length width height gun calibre features")


def hull_shell(hull):
    nose, half, floor = hull.length / 2, hull.width / 2, hull.fender
    side = half - 0.5 if "narrow" in hull.features else half
    point = 0.25 if "pike" in hull.features else 0.8 if "boat" in hull.features else 1
    tail = 0.05 if "tall" in hull.features else 0.35
    upper = body(
        [
            (nose, side * point, floor),
            (nose - 1, side, floor),
            (-nose, side, floor),
            (nose - hull.glacis, (side - hull.slope) * point, hull.deck),
            (nose - hull.glacis - 0.6, side - hull.slope, hull.deck),
            (tail - nose, side - hull.slope, hull.deck),
        ]
    )
    upper.grille("top", 0.55 - nose, 1.45 - nose, -0.62, 0.62, 8).grille(
        "back", -0.6, 0.6, floor + 0.08, hull.deck - 0.08, 7
    )
    if hull.deck - floor > 0.75:
        upper.mark("sides", star(0.2, (floor + hull.deck) / 2, 0.25), INSIGNIA)
    return upper, slab(
        [(nose, floor), (nose - 0.7, 0.4), (0.4 - nose, 0.4), (-nose, floor)], 0.5 - half, half - 0.5, shade=-0.1
    )


def hull_side(hull, upper, side):
    nose, half, z = hull.length / 2, hull.width / 2, hull.fender
    inner, outer = side * (half - 0.5), side * (half + 0.04)
    parts = [lamp(nose - 0.45, side * (half - 0.72), upper.reach("top", nose - 0.5, half - 0.72) + 0.1)]
    if "narrow" in hull.features:
        parts += [
            box(-nose, nose - 0.25, inner, outer, z, z + 0.04),
            slab(
                [(nose - 0.25, z + 0.04), (nose - 0.25, z), (nose + 0.08, z - 0.17), (nose + 0.1, z - 0.13)],
                inner,
                outer,
            ),
        ]
        parts += [
            box(x, x + 0.85, inner + side * 0.04, outer - side * 0.08, z + 0.04, z + 0.3, shade=-0.04)
            for x in (0.3 - nose, 1.3 - nose, 0.2)
        ] + pioneer_tools(1.2, side * (half - 0.2), z + 0.04)
    if "skirts" in hull.features:
        skirt = slab(
            [(0.3 - nose, z), (nose - 0.05, z), (nose - 0.6, z - 0.68), (0.8 - nose, z - 0.68)],
            outer + side * 0.05,
            outer + side * 0.1,
        )
        parts.append(skirt.grille("sides", 1.4 - nose, nose - 1.2, z - 0.66, z - 0.02, 5))
    if "tanks" in hull.features:
        y = side * (half - hull.slope / 2 + 0.1)
        parts += [
            rod((x, y, hull.deck + 0.02), (x + 0.85, y, hull.deck + 0.02), 0.21) for x in (0.4 - nose, 1.4 - nose)
        ]
    if "drums" in hull.features:
        parts.append(rod((-nose - 0.2, side * 0.1, hull.deck), (-nose - 0.2, side * 1, hull.deck), 0.3))
    return parts


def hull_model(hull):
    upper, lower = hull_shell(hull)
    driver = hull.length / 2 - hull.glacis - 0.35
    parts = [
        upper,
        lower,
        *both(lambda side: hull_side(hull, upper, side)),
        *tracks(
            hull.length - 0.1,
            hull.width,
            hull.fender,
            hull.wheels,
            hull.radius,
            hull.rollers,
            "bogies" in hull.features,
        ),
    ]
    if "bow-gun" in hull.features:
        z = (hull.fender + hull.deck) / 2
        x = upper.reach("front", -0.5, z)
        parts += [ball((x, -0.5, z), (0.17, 0.17, 0.17)), rod((x + 0.15, -0.5, z), (x + 0.5, -0.5, z), 0.03, STEEL)]
    if "kit" in hull.features:
        parts.append(
            rod(
                (0.5 - hull.length / 2, -0.6, hull.deck + 0.16),
                (0.5 - hull.length / 2, 0.6, hull.deck + 0.16),
                0.16,
                CANVAS,
            )
        )
    return parts + hatch(driver, 0.5, hull.deck, 0.25, 0.03)


def turret_fittings(turret, shell):
    """What each feature adds to a turret, in the turret's own coordinates."""
    back, half, top = -turret.length / 2, turret.width / 2, turret.height
    cupola = (-0.1 * turret.length, -half * 0.34, shell.reach("top", -0.1 * turret.length, -half * 0.34) - 0.03)
    return {
        "hatch": lambda: hatch(cupola[0], -cupola[1], cupola[2], 0.26) + [aerial(back * 0.6, half * 0.3, top * 0.9)],
        "cupola": lambda: hatch(*cupola, 0.32, 0.22),
        "tower": lambda: [
            ball(cupola, (0.55, 0.46, 0.52), lowest=0),
            rod(numpy.add(cupola, (0.48, 0, 0.22)), numpy.add(cupola, (1.2, 0, 0.3)), 0.03, STEEL),
        ],
        "mg": lambda: machine_gun(
            cupola[0] + 0.4, cupola[1] * (1 if "cupola" not in turret.features else -1), cupola[2]
        ),
        "searchlight": lambda: [
            box(-back - 0.25, 0.3 - back, -0.27, 0.27, top * 0.78, top * 0.78 + 0.42).mark(
                "front", circle(0, top * 0.78 + 0.21, 0.18), GLASS
            )
        ],
        "infrared": lambda: [lamp(-back - 0.05, -0.52, top * 0.8, 0.2)],
        "bustle": lambda: [box(back - 0.55, back + 0.08, -half * 0.65, half * 0.65, top * 0.25, top * 0.85)],
        "basket": lambda: [
            box(back - 0.45, back + 0.05, -half * 0.65, half * 0.65, top * 0.3, top * 0.7, CANVAS)
            .grille("sides", back - 0.4, back, top * 0.3, top * 0.7, 4)
            .grille("back", -half * 0.6, half * 0.6, top * 0.3, top * 0.7, 8)
        ],
        "bins": lambda: both(
            lambda side: [
                box(back * 0.7, -back * 0.3, side * half * 0.97, side * (half + 0.3), top * 0.2, top * 0.72).grille(
                    "sides", back * 0.2, back * 0.2, top * 0.2, top * 0.72, 1
                )
            ]
        ),
        "smoke": lambda: both(
            lambda side: [
                rod((x, side * half * 0.92, top * 0.55), (x + 0.16, side * (half + 0.06), top * 0.88), 0.055, STEEL)
                for x in (0.35, 0.5, 0.65)
            ]
        ),
        "bricks": lambda: [
            piece
            for yaw in (-70, -48, -26, 26, 48, 70)
            for piece in moved(
                [slab([(half * 0.85, top * 0.75), (half * 1.22, top * 0.3), (half * 1.02, top * 0.05)], -0.2, 0.2)],
                yaw=yaw,
            )
        ],
        "sight": lambda: [
            box(0.2, 0.7, -half * 0.6, -half * 0.25, top, top + 0.26).mark(
                "front", rectangle(-half * 0.55, -half * 0.3, top + 0.06, top + 0.2), GLASS
            )
        ],
        "rail": lambda: moved(missile(0.9, 0.07, [(0, 0.3, 0.2)], "#697055"), (-back, 0, top + 0.1), pitch=5),
        "pod": lambda: [
            box(-0.7, 0.7, -half - 0.36, -half, top * 0.3, top * 1.15).mark(
                "front", circle(-half - 0.18, top * 0.72, 0.13), DARK
            )
        ],
        "open": lambda: [box(back * 0.55, -back * 0.25, -half * 0.55, half * 0.55, top, top + 0.01, DARK)],
    }


def turret_model(turret, deck):
    shell = turret_shell(turret.shape, turret.length, turret.width, turret.height)
    z, size = turret.height * 0.45, min(0.3, turret.height * 0.36)
    face = shell.reach("front", 0, z)
    if "mantlet" in turret.features:
        mantlet = rod((face, -turret.width * 0.24, z), (face, turret.width * 0.24, z), size)
    else:
        mantlet = rod((face - 0.08, 0, z), (face + size, 0, z), size * 0.9, CANVAS, -0.15, size * 0.55)
    fittings = turret_fittings(turret, shell)
    parts = [shell, mantlet] + [
        piece for name in turret.features.split() if name in fittings for piece in fittings[name]()
    ]
    gun = moved(barrel(turret.gun, 0.02 + turret.calibre * 0.00062, turret.features), (face + size, 0, z), pitch=2)
    return moved(moved(parts, part="turret") + gun, (turret.x, 0, deck))


def tank(hull, turret):
    return lambda: hull_model(hull) + turret_model(turret, hull.deck)


# fmt: off
#                     length width fender deck glacis slope wheels radius rollers
T34_HULL =       Hull(6.1, 3.0, 1.0, 1.6, 1.15, 0.5, 5, 0.41, 0, "tanks bow-gun")
T54_HULL =       Hull(6.2, 3.27, 1.0, 1.42, 0.9, 0, 5, 0.41, 0, "narrow drums")
IS_HULL =        Hull(6.8, 3.1, 1.0, 1.55, 1.3, 0.3, 6, 0.28, 3, "tanks")
PT76_HULL =      Hull(6.9, 3.14, 0.95, 1.5, 1.5, 0.05, 6, 0.33, 0, "boat")
SHERMAN_HULL =   Hull(5.9, 2.7, 1.12, 1.95, 0.95, 0, 6, 0.26, 0, "bogies bow-gun kit")
STUART_HULL =    Hull(4.5, 2.25, 1.0, 1.65, 0.8, 0, 4, 0.26, 3, "bogies bow-gun")
PERSHING_HULL =  Hull(6.3, 3.5, 1.2, 1.68, 0.8, 0, 6, 0.33, 5, "narrow bow-gun")
PATTON_HULL =    Hull(6.6, 3.6, 1.25, 1.75, 1.1, 0.1, 6, 0.33, 5, "narrow boat")
LEOPARD_HULL =   Hull(6.9, 3.25, 1.15, 1.62, 1.0, 0.25, 7, 0.32, 4, "")
T72_HULL =       Hull(6.7, 3.5, 1.05, 1.42, 1.2, 0, 6, 0.37, 3, "narrow drums skirts")
AMX13_HULL =     Hull(4.9, 2.5, 0.92, 1.35, 1.3, 0, 5, 0.29, 3, "narrow")
CARRIER_HULL =   Hull(4.9, 2.69, 0.88, 1.9, 0.75, 0, 5, 0.3, 0, "tall")

#                          shape     x   length width height gun calibre
T54_TURRET =     Turret("dome", 0.35, 2.8, 2.65, 0.88, 4.0, 100, "tip hatch cupola mg")
PT76_TURRET =    Turret("cone", 0.9, 2.0, 1.9, 0.68, 2.6, 76, "brake hatch")
PERSHING_TURRET = Turret("cast", 0.35, 3.2, 2.2, 0.95, 3.3, 90, "mantlet brake cupola hatch mg")
STUART_TURRET =  Turret("hexagon", 0.2, 1.6, 1.45, 0.72, 1.15, 37, "mantlet hatch mg")
AMX13_TURRET =   Turret("wedge", -0.95, 2.7, 1.7, 0.85, 3.3, 75, "brake cupola hatch")

TANKS = {
    "t34": tank(T34_HULL, Turret("hexagon", 0.55, 2.7, 2.0, 0.92, 3.0, 85, "mantlet cupola hatch")),
    "t44": tank(T54_HULL._replace(features="narrow"), Turret("hexagon", 0.1, 2.8, 2.1, 0.9, 2.9, 85, "mantlet cupola hatch")),
    "t55": tank(T54_HULL, T54_TURRET._replace(features="tip hatch cupola infrared")),
    "to55": tank(T54_HULL, T54_TURRET._replace(features="tip hatch infrared bustle")),
    "type59": tank(T54_HULL._replace(features="narrow"), T54_TURRET),
    "type69": tank(T54_HULL._replace(features="narrow skirts"), T54_TURRET._replace(features="middle hatch cupola mg infrared basket")),
    "t62": tank(T54_HULL._replace(length=6.6), Turret("pan", 0.3, 2.9, 2.8, 0.85, 4.4, 115, "middle hatch cupola infrared")),
    "t64": tank(T72_HULL._replace(radius=0.27, rollers=4, features="narrow"), Turret("pan", 0.2, 2.6, 2.6, 0.72, 4.5, 125, "middle hatch cupola mg infrared basket")),
    "t72": tank(T72_HULL, Turret("dome", 0.2, 2.8, 2.7, 0.76, 4.5, 125, "middle hatch cupola mg infrared smoke bustle")),
    "t80": tank(T72_HULL._replace(length=7, radius=0.33), Turret("dome", 0.2, 2.7, 2.7, 0.76, 4.5, 125, "middle hatch cupola mg bricks basket")),
    "is2": tank(IS_HULL._replace(slope=0.15), Turret("cast", 0.8, 3.1, 2.2, 0.98, 3.8, 122, "mantlet brake cupola hatch mg")),
    "is3": tank(IS_HULL._replace(features="pike tanks"), Turret("pan", 0.4, 3.3, 2.95, 0.88, 4.0, 122, "brake hatch mg")),
    "t10": tank(IS_HULL._replace(length=7.4, width=3.5, wheels=7, features="pike drums"), Turret("dome", 0.7, 3.3, 2.8, 0.9, 4.5, 122, "middle brake hatch cupola mg infrared")),
    "pt76": tank(PT76_HULL, PT76_TURRET),
    "pt76b": tank(PT76_HULL._replace(deck=1.6), PT76_TURRET._replace(features="middle brake hatch infrared")),
    "bmp1": tank(Hull(6.7, 2.94, 1.0, 1.55, 2.0, 0.2, 6, 0.3, 3, "boat tall"), Turret("cone", 0, 1.7, 1.7, 0.45, 1.4, 73, "hatch rail")),
    "bmd1": tank(Hull(5.4, 2.6, 0.9, 1.45, 1.0, 0.05, 5, 0.26, 4, "boat"), Turret("cone", 0.4, 1.6, 1.6, 0.45, 1.4, 73, "hatch rail")),
    "type63": tank(Hull(5.5, 2.95, 0.92, 1.9, 1.6, 0.3, 4, 0.38, 0, "tall boat"), Turret("drum", 0, 0.95, 0.95, 0.3, 1.0, 13, "")),
    "sherman": tank(SHERMAN_HULL, Turret("cast", 0.15, 2.4, 2.0, 0.88, 2.6, 76, "mantlet brake cupola hatch mg")),
    "m36": tank(SHERMAN_HULL._replace(width=3, deck=1.8, slope=0.4, features="bogies kit"), Turret("cast", 0, 3.1, 2.15, 0.85, 3.2, 90, "mantlet brake open mg")),
    "m5": tank(STUART_HULL, STUART_TURRET),
    "m5a1": tank(STUART_HULL._replace(features="bogies bow-gun kit"), STUART_TURRET._replace(features="mantlet hatch mg bustle")),
    "m24": tank(Hull(5.1, 2.95, 1.05, 1.55, 1.1, 0.15, 5, 0.32, 3, "narrow bow-gun"), Turret("hexagon", 0.2, 2.2, 2.0, 0.82, 1.8, 75, "mantlet cupola hatch mg bustle")),
    "m26": tank(PERSHING_HULL, PERSHING_TURRET),
    "m46": tank(PERSHING_HULL._replace(features="narrow bow-gun kit"), PERSHING_TURRET._replace(features="mantlet tip brake cupola hatch mg searchlight")),
    "m41": tank(Hull(5.8, 3.2, 1.12, 1.62, 1.2, 0, 5, 0.33, 3, "narrow"), Turret("hexagon", 0.3, 2.9, 2.1, 0.88, 3.3, 76, "tip brake cupola hatch mg bustle")),
    "m48": tank(PATTON_HULL, Turret("turtle", 0.35, 3.5, 2.75, 1.02, 3.3, 90, "tip brake tower hatch basket searchlight")),
    "m60": tank(PATTON_HULL._replace(length=6.9, rollers=3, features="narrow"), Turret("turtle", 0.3, 4.0, 2.7, 1.08, 3.7, 105, "middle tower hatch basket smoke")),
    "m551": tank(Hull(6.3, 2.8, 1.0, 1.6, 1.2, 0, 5, 0.36, 0, "boat"), Turret("pan", 0.3, 3.0, 2.5, 0.7, 1.4, 152, "cupola mg hatch smoke basket")),
    "m132": tank(CARRIER_HULL, Turret("dome", 0.2, 1.1, 1.1, 0.55, 0.7, 60, "")),
    "bradley": tank(Hull(6.5, 3.2, 1.15, 2.0, 1.6, 0.3, 6, 0.3, 3, "tall skirts"), Turret("square", 0, 2.0, 1.7, 0.72, 1.9, 25, "hatch sight pod basket")),
    "abrams": tank(Hull(7.9, 3.6, 1.2, 1.5, 1.8, 0, 7, 0.32, 2, "skirts"), Turret("wedge", -0.1, 4.6, 3.2, 0.85, 3.6, 120, "middle hatch cupola mg sight basket")),
    "k1": tank(Hull(7.4, 3.6, 1.15, 1.48, 1.6, 0, 6, 0.33, 3, "skirts"), Turret("wedge", 0, 3.9, 3.0, 0.75, 3.7, 105, "middle hatch mg sight smoke basket")),
    "centurion": tank(Hull(7.5, 3.35, 1.3, 1.75, 1.0, 0, 6, 0.38, 0, "narrow skirts"), Turret("square", 0.3, 3.0, 2.3, 0.98, 3.8, 84, "mantlet middle cupola hatch bins")),
    "chieftain": tank(Hull(7.5, 3.5, 1.2, 1.55, 1.6, 0, 6, 0.38, 0, "narrow skirts"), Turret("turtle", 0.3, 4.0, 2.7, 0.98, 4.5, 120, "middle cupola hatch mg smoke basket")),
    "challenger": tank(Hull(8.2, 3.5, 1.25, 1.62, 1.5, 0, 6, 0.38, 0, "skirts drums"), Turret("wedge", 0.1, 4.3, 3.0, 0.92, 4.3, 120, "middle cupola hatch sight smoke bustle")),
    "leopard_as1": tank(LEOPARD_HULL, Turret("wedge", 0.2, 3.7, 2.5, 0.82, 3.7, 105, "middle hatch mg smoke sight")),
    "leopard1": tank(LEOPARD_HULL._replace(features="skirts"), Turret("turtle", 0.4, 3.3, 2.5, 0.85, 3.8, 105, "mantlet middle hatch mg searchlight basket")),
    "leopard2": tank(Hull(7.7, 3.7, 1.25, 1.7, 1.3, 0, 7, 0.34, 4, "skirts tall"), Turret("square", 0, 4.2, 2.9, 0.8, 3.8, 120, "mantlet middle hatch mg sight smoke")),
    "amx30": tank(Hull(6.6, 3.1, 1.08, 1.55, 1.3, 0.25, 5, 0.37, 5, ""), Turret("turtle", 0.3, 3.6, 2.5, 0.8, 3.9, 105, "mantlet tower infrared basket")),
    "amx13_75": tank(AMX13_HULL, AMX13_TURRET),
    "amx13": tank(AMX13_HULL, AMX13_TURRET._replace(calibre=100, features="brake cupola hatch smoke mg")),
    "type74": tank(Hull(6.7, 3.18, 1.05, 1.45, 1.2, 0, 5, 0.41, 0, "narrow"), Turret("turtle", 0.5, 3.4, 2.6, 0.8, 3.9, 105, "middle cupola hatch mg infrared basket")),
    "scorpion": tank(Hull(4.8, 2.2, 0.85, 1.35, 1.5, 0, 5, 0.29, 0, ""), Turret("hexagon", -0.7, 2.1, 1.8, 0.62, 1.3, 76, "hatch smoke bustle")),
    "chi_ha": tank(Hull(5.5, 2.33, 0.98, 1.55, 1.3, 0.1, 6, 0.26, 3, "narrow bow-gun"), Turret("drum", 0.4, 1.5, 1.4, 0.66, 0.8, 57, "mantlet cupola")),
    "ha_go": tank(Hull(4.3, 2.06, 0.85, 1.48, 1.0, 0.28, 4, 0.26, 2, "bogies bow-gun"), Turret("drum", 0.25, 1.2, 1.1, 0.58, 0.8, 37, "mantlet cupola")),
}
# fmt: on


def churchill():
    """The tracks run over the top of the hull, and the flame fuel follows in a trailer."""

    def side_gear(side):
        pannier = box(-2.9, 2.7, side * 1.53, side * 1.66, 0.55, 1.35).mark(
            "sides", circle(0.7, 0.95, 0.3) + [(1, 0.95)], filled=False
        )
        return [
            pannier,
            box(-2.2, -0.9, side * 1.66, side * 1.85, 0.9, 1.45).grille("top", -2.1, -1, side * 1.68, side * 1.83, 7),
            box(-3.4, 3.3, side * 0.95, side * 1.56, 1.55, 1.6),
        ]

    turret = Turret("square", 0.2, 2.3, 1.95, 0.8, 1.8, 75, "brake cupola hatch bustle")
    trailer = [
        slab([(-4.3, 0.5), (-6.1, 0.5), (-6.2, 1.5), (-4.8, 1.5), (-4.3, 1.1)], -0.7, 0.7),
        rod((-4.3, 0, 0.7), (-3.4, 0, 0.7), 0.09, STEEL),
        *both(
            lambda side: [
                rod((-5.3, side * 0.7, 0.55), (-5.3, side * 1, 0.55), 0.55, DARK, sides=16).mark(
                    "sides", circle(-5.3, 0.55, 0.3), PAINT
                )
            ]
        ),
    ]
    return moved(
        [
            slab([(-3.4, 0.4), (2.7, 0.4), (3.2, 1), (2.3, 1.62), (-3.4, 1.62)], -0.95, 0.95),
            *tracks(7.4, 2.9, 1.55, 11, 0.16),
            *both(side_gear),
            *turret_model(turret, 1.62),
            *trailer,
        ],
        (1, 0, 0),
    )


def assault_gun(hull, x0, x1, height, gun, calibre):
    """An open-topped fighting compartment with a gun in its front plate."""
    half, z = hull.width / 2 - 0.12, hull.deck
    walls = body(
        [
            (x0, half, z),
            (x1, half, z),
            (x0 + 0.1, half - 0.2, z + height * 0.8),
            (x0 + 0.5, half - 0.22, z + height),
            (x1 - 0.4, half - 0.22, z + height),
        ]
    )
    walls.mark("top", rectangle(x0 + 0.55, x1 - 0.5, 0.32 - half, half - 0.32), DARK).mark(
        "sides", star((x0 + x1) / 2, z + height / 2, height * 0.26), INSIGNIA
    )
    return (
        hull_model(hull)
        + [walls, box(x1 - 0.2, x1 + 0.55, -0.18, 0.18, z + height * 0.25, z + height * 0.7)]
        + moved(barrel(gun, 0.02 + calibre * 0.00062, "brake"), (x1 + 0.55, 0, z + height * 0.5), pitch=3)
    )


def su76():
    return assault_gun(Hull(5, 2.7, 0.85, 1.3, 1.3, 0, 6, 0.25, 3, "narrow"), -2.5, -0.2, 0.95, 2.2, 76)


def asu57():
    return assault_gun(Hull(3.6, 2.1, 0.72, 0.95, 0.6, 0, 4, 0.24, 2, ""), -1.7, 0.8, 0.5, 2.4, 57)


def m56():
    shield = slab([(0.3, 1.15), (0.38, 1.15), (0.12, 2.1), (0.05, 2.1)], -0.85, 0.85).mark(
        "front", rectangle(0.35, 0.7, 1.7, 1.95), GLASS
    )
    mount = [shield, box(-0.5, 0.05, -0.3, 0.3, 1.15, 1.55), box(-1.4, 0.1, -0.17, 0.17, 1.55, 1.9, STEEL)]
    return (
        hull_model(Hull(4.5, 2.55, 0.85, 1.15, 0.6, 0, 4, 0.35, 0, "narrow"))
        + moved(mount, part="turret")
        + moved(barrel(3.6, 0.075, "brake"), (0.25, 0, 1.72), pitch=2)
    )


def sa6():
    rounds = [
        piece
        for y in (-0.8, 0, 0.8)
        for piece in moved(missile(5.6, 0.17, [(0, 0.7, 0.6), (2.2, 0.8, 0.58)]), (-2.6, y, 2.45))
    ]
    rack = moved(rounds + [box(-2, 0.8, -1, 1, 2.05, 2.25)], pitch=18, about=(-1.5, 0, 2.1), part="gun")
    return (
        hull_model(Hull(6.8, 3.1, 0.95, 1.6, 1.0, 0.05, 6, 0.32, 0, "boat"))
        + [rod((-0.8, 0, 1.6), (-0.8, 0, 2.15), 0.8, sides=14)]
        + rack
    )


ARMOUR = {**TANKS, "churchill": churchill, "su76": su76, "asu57": asu57, "m56": m56, "sa6": sa6}
