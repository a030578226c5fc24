"""Squads, horse teams and field works, as seen in the replay. Men are drawn larger than life to be seen at all."""
import math
from random import Random

from fittings import CANVAS
from solids import DARK, PAINT, STEEL, WOOD, ball, both, box, moved, rod, solid

SKIN, EARTH, SANDBAG = "#c79a72", "#7d6a4a", "#b0a078"
MAN_SCALE = 1.6

# Height of the hips, forward lean, and the (x, z) of knee and foot for each leg.
POSES = {
    "running": (0.88, 0.22, ((0.36, 0.56), (0.3, 0.05)), ((-0.14, 0.48), (-0.55, 0.2))),
    "standing": (0.92, 0.08, ((0.18, 0.5), (0.22, 0.05)), ((-0.1, 0.5), (-0.25, 0.05))),
    "kneeling": (0.48, 0.1, ((0.42, 0.5), (0.4, 0.05)), ((0.02, 0.09), (-0.42, 0.09))),
    "riding": (0.9, 0.04, ((0.3, 0.62), (0.15, 0.15)), ((0.3, 0.62), (0.15, 0.15))),
}


def headgear(kind, x, z):
    crown = ball((x, 0, z), (0.17, 0.16, 0.16), shade=-0.12, lowest=0)
    if kind == "cap":
        return [rod((x, 0, z), (x, 0, z + 0.12), 0.145), box(x + 0.12, x + 0.25, -0.09, 0.09, z, z + 0.02, shade=-0.2)]
    return [crown] + [rod((x, 0, z - 0.04), (x, 0, z), 0.25, shade=0.06, end_radius=0.17)] * (kind == "brim")


def soldier(pose, hat):
    hips, lean, *legs = POSES[pose]
    chest, spread = hips + 0.52, 0.36 if pose == "riding" else 0.11
    parts = [
        solid(
            [
                *ball((0, 0, hips + 0.05), (0.14, 0.19, 0.1)).points,
                *ball((lean, 0, chest - 0.06), (0.15, 0.24, 0.12)).points,
            ]
        ),
        ball((lean + 0.04, 0, chest + 0.17), (0.12, 0.11, 0.13), SKIN),
        *headgear(hat, lean + 0.04, chest + 0.22),
        box(lean / 2 - 0.3, lean / 2 - 0.13, -0.14, 0.14, hips + 0.2, chest - 0.03, CANVAS),
        rod(
            (lean + 0.1, -0.12, chest - 0.02),
            (lean + 1.05, -0.05, chest + 0.02),
            0.04,
            "#46382a",
            end_radius=0.02,
            sides=5,
        ),
    ]
    for side, (knee, foot) in zip((1, -1), legs):
        y = side * spread
        parts += [
            rod((0, side * 0.1, hips), (knee[0], y, knee[1]), 0.105, sides=6),
            rod((knee[0], y, knee[1]), (foot[0], y, foot[1]), 0.085, shade=-0.15, sides=6),
            box(foot[0] - 0.07, foot[0] + 0.17, y - 0.06, y + 0.06, foot[1] - 0.05, foot[1] + 0.05, DARK),
            rod((lean, side * 0.25, chest - 0.06), (lean + 0.24, side * 0.24, chest - 0.24), 0.07, sides=6),
            rod(
                (lean + 0.24, side * 0.24, chest - 0.24), (lean + 0.45 + side * 0.1, -0.07, chest - 0.06), 0.06, sides=6
            ),
        ]
    return parts


def man(pose, hat, x, y):
    return moved(soldier(pose, hat), (x, y, 0), scale=MAN_SCALE, part="man")


def squad(hat):
    places = (("kneeling", 1.6, -0.2), ("running", 0.2, -2), ("standing", 0.3, 1.9), ("running", -1.6, 0.2))
    return [piece for pose, x, y in places for piece in man(pose, hat, x, y)]


def abandoned_kit(hat):
    """What marks the place where a squad was lost."""
    random, parts = Random(hat), []
    for x, y in ((1.2, -0.6), (-0.4, 1.3), (-1.2, -1.1)):
        kit = [
            *headgear(hat, 0, 0.04),
            rod((0.2, 0.3, 0.04), (1.1, 0.5, 0.04), 0.04, WOOD, sides=5),
            box(-0.7, -0.35, 0, 0.3, 0, 0.16, CANVAS),
        ]
        parts += moved(kit, (x, y, 0), yaw=random.uniform(0, 360), scale=MAN_SCALE)
    return parts


def crewed(gun, hat):
    return moved(gun, scale=1.2) + [
        piece for pose, x, y in (("kneeling", -1.2, -1.9), ("standing", -1.9, 1.9)) for piece in man(pose, hat, x, y)
    ]


def horse(coat):
    def legs(side):
        y, parts = side * 0.16, []
        for x, stride in ((0.52, side * 0.2), (-0.58, -side * 0.18)):
            knee, hoof = (x + stride * 0.7 + (0.05 if x > 0 else -0.14), y, 0.5), (x + stride, y, 0.08)
            parts += [
                rod((x, y, 1.02), knee, 0.14, coat, end_radius=0.06),
                rod(knee, hoof, 0.055, coat, -0.25),
                rod(hoof, (hoof[0] + 0.02, y, 0), 0.06, DARK, end_radius=0.08),
            ]
        return parts + [rod((1.12, side * 0.07, 1.9), (1.1, side * 0.09, 2.06), 0.04, coat, end_radius=0.01)]

    barrel = solid(
        [*ball((0.42, 0, 1.16), (0.38, 0.28, 0.34)).points, *ball((-0.5, 0, 1.19), (0.38, 0.29, 0.31)).points], coat
    )
    barrel.mark("sides", [(-0.3, 1.42), (0.3, 1.42), (0.28, 1.1), (-0.3, 1.1)], PAINT)
    return [
        barrel,
        *both(legs),
        rod((0.62, 0, 1.28), (1.1, 0, 1.8), 0.24, coat, end_radius=0.13),
        solid(
            [*ball((1.18, 0, 1.8), (0.17, 0.11, 0.15)).points, *ball((1.52, 0, 1.52), (0.09, 0.07, 0.08)).points], coat
        ).mark("sides", [(1.24, 1.8), (1.29, 1.8), (1.28, 1.76), (1.24, 1.76)], DARK),
        rod((0.48, 0, 1.52), (1.02, 0, 1.93), 0.06, DARK),
        rod((-0.88, 0, 1.32), (-1.1, 0, 0.62), 0.05, DARK, end_radius=0.1),
    ]


def trooper(coat, hat):
    return horse(coat) + moved(soldier("riding", hat), (0, 0, 0.66), part="man")


def horses(hat):
    return [
        piece
        for coat, x, y in (("#7a5234", 0.9, -1.3), ("#a48a68", -0.9, 1.3))
        for piece in moved(trooper(coat, hat), (x, y, 0), scale=1.5)
    ]


def sandbags(radius, start, end):
    step, parts = math.degrees(0.85 / radius), []
    for course in range(2):
        for i in range(round((end - start) / step) - course):
            bag = ball((radius, 0, 0.17 + course * 0.3), (0.3, 0.45, 0.19), SANDBAG, -0.07 * ((i + course) % 3))
            parts += moved([bag], yaw=start + step * (i + course / 2))
    return parts


def berm(side):
    """A bank of spoil, held on the inside by logs."""
    bank = solid(
        [
            (x, side * y, z)
            for x, y, z in (
                (-2.6, 2.5, 0),
                (2.2, 2.5, 0),
                (-2.2, 3.7, 0),
                (1.8, 3.7, 0),
                (-0.2, 4, 0),
                (-1.9, 2.5, 0.55),
                (1.5, 2.5, 0.55),
                (-1.6, 2.95, 0.6),
                (1.2, 2.95, 0.6),
            )
        ],
        EARTH,
        0.12,
    )
    return [bank] + [rod((-2, side * 2.36, z), (1.6, side * 2.36, z), 0.14, WOOD, sides=6) for z in (0.14, 0.42)]


def wire():
    posts = [
        rod((5.2 + lean, y, 0), (5.2 - lean, y, 1.1), 0.06, WOOD, sides=5)
        for y in (-2.4, -0.8, 0.8, 2.4)
        for lean in (-0.4, 0.4)
    ]
    return posts + [
        rod((5.2 + x, -2.6, z), (5.2 + x, 2.6, z), 0.025, STEEL, sides=4) for x, z in ((0, 0.6), (0.3, 1), (-0.3, 1))
    ]


FIELD_WORKS = {
    "sandbags": lambda: sandbags(3.9, -32, 42),
    "left_bank": lambda: berm(1),
    "right_bank": lambda: berm(-1),
    "wire": wire,
}
