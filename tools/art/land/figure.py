"""A standing soldier, 290 units tall with his feet at y 286, dressed and armed as a table row says."""
import math
from dataclasses import dataclass
from random import Random

from shapely import affinity
from shapely.geometry import LineString, Point, Polygon, box
from shapely.ops import unary_union

from solids import shape_data, star
from drawing import INK, disc, ellipse, group, line, mix, path, polygon, ragged, stroke, tone

GUNMETAL, STOCK, PLASTIC, LEATHER, RED, GOLD = "#3c403f", "#7f5533", "#2f3232", "#46352a", "#b5392c", "#d6b551"
SKINS = {"asian": "#d2a577", "tan": "#b98759", "fair": "#dcae8c", "dark": "#74503a"}
# The colours of a pattern, and the length and height of its blotches.
CAMOUFLAGE = {
    "spots": (("#4c5c3a", "#7a5c3a", "#b2a878"), 3.5, 3),
    "lizard": (("#44573a", "#6b4a33"), 12, 2.4),
    "tiger": (("#232820", "#232820", "#8a8a5c"), 13, 1.6),
    "leaf": (("#36482f", "#63503a", "#8b9460"), 7, 4.5),
}


@dataclass(frozen=True)
class Dress:
    cloth: str
    hat: str
    hat_colour: str
    weapon: str
    skin: str
    features: tuple


def shape(text, softness=1.2):
    """A polygon from "x,y x,y ...", with its corners eased."""
    corners = Polygon([tuple(map(float, corner.split(","))) for corner in text.split()]).buffer(0)
    return corners.buffer(-softness, 3).buffer(softness, 3) if softness else corners


def limb(*joints):
    """Tapered segments through (x, y, radius) joints."""
    discs = [Point(x, y).buffer(radius, 4) for x, y, radius in joints]
    return unary_union([a.union(b).convex_hull for a, b in zip(discs, discs[1:])])


def areas(region):
    return unary_union([piece for piece in getattr(region, "geoms", [region]) if piece.area > 0.5])


def blotches(region, pattern):
    colours, length, height = CAMOUFLAGE[pattern]
    random, (left, top, right, bottom) = Random(round(region.area)), region.bounds
    count = int((right - left) * (bottom - top) / (length * height * 6 * len(colours))) + 1
    patches = [
        (
            colour,
            unary_union(
                [
                    Polygon(
                        ragged(random, random.uniform(left, right), random.uniform(top, bottom), length, height, 7, 0.4)
                    ).buffer(0)
                    for _ in range(count)
                ]
            ),
        )
        for colour in colours
    ]
    return "".join(path(shape_data(areas(patch & region)), colour, 0.85) for colour, patch in patches)


def shaded(region, colour, depth=5.0, pattern=None):
    """An outlined shape, lit along its left edge and shaded along its right."""
    shade = areas(region - affinity.translate(region, -depth, -depth * 0.35))
    light = areas(region - affinity.translate(region, depth * 0.45, depth * 0.3))
    return (
        path(shape_data(region), colour)
        + (blotches(region, pattern) if pattern else "")
        + path(shape_data(shade), "#10161c", 0.27)
        + path(shape_data(light), "#fff6d8", 0.16)
        + stroke(shape_data(region), INK, 1.1)
    )


def creases(data):
    return stroke(data, INK, 0.8, 0.45)


# fmt: off
# Each hat is a list of (outline, tone) from back to front. The head's middle is at (1, 35).
HATS = {
    "helmet": [("-19,36 -17,22 -12,13 -4,9 6,9 14,14 18,23 21,29 8,28 -4,30 -9,35", 0)],
    "soviet": [("-19,37 -16,22 -12,11 -4,6 5,6 13,11 17,22 20,28 4,28 -6,31 -10,37", 0)],
    "flared": [("-25,35 -15,18 -8,10 2,8 11,12 18,21 25,30 4,28 -8,31", 0)],
    "turtle": [("-25,34 -16,23 -11,13 -2,10 8,11 15,18 18,24 25,28 4,29 -10,31", 0)],
    "pith": [("-25,33 -15,23 15,22 26,30 14,30 0,29 -12,32", -0.1), ("-16,25 -13,15 -6,9 1,7 8,9 14,15 17,24 2,24", 0)],
    "cap": [("-14,27 -15,14 -4,11 13,12 15,17 14,26", 0), ("-3,25 14,23 23,29 12,30", -0.25)],
    "peaked": [("-13,27 -13,19 14,18 14,26", -0.3), ("-19,19 -12,12 12,7 20,12 15,19 -10,21", 0), ("-3,26 14,24 22,30 10,30", -0.6)],
    "sidecap": [("-14,27 -14,13 -2,13 11,8 15,24 2,24", 0)],
    "songkok": [("-13,26 -12,10 13,10 14,25", 0)],
    "beret": [("-20,28 -18,19 -8,13 5,11 14,14 15,24 2,24 -11,26 -15,31", 0)],
    "boonie": [("-13,24 -11,12 0,10 11,12 14,23", 0), ("-23,33 -14,22 14,21 24,29 17,30 8,27 -2,29 -12,29", -0.08)],
    "slouch": [("-13,24 -10,10 0,12 10,9 13,23", 0), ("-29,29 -14,22 10,21 15,8 20,9 20,23 12,28 -8,28", -0.08)],
    "conical": [("-33,31 1,4 35,29 16,31 0,30 -16,32", 0)],
    "tanker": [("-16,47 -17,24 -12,14 0,10 11,13 16,22 15,27 -4,27 -7,33 -7,47", 0), ("-12,22 -7,12 -3,11 -7,22", 0.1), ("-1,21 1,10 5,10 4,21", 0.1), ("-6,28 -6,22 16,21 16,27", 0.1)],
    "fur": [("-17,42 -17,16 -8,10 10,10 16,16 16,27 -6,28 -8,44", 0), ("-6,27 -6,15 16,14 17,26", 0.15)],
    "headband": [("-13,27 -13,22 14,21 14,26", 0), ("-13,24 -21,35 -17,37", -0.1)],
    "none": [],
}

# Each weapon lies along x with the firing hand at the origin and the other at (44, 0).
BUTT = "-42,-3 -10,-3 0,-5 0,2 -10,4 -41,11"
WEAPONS = {
    "rifle": [("60,-6 100,-6 100,-10 102,-10 102,-3 60,-3", GUNMETAL), ("-42,-3 -10,-3 0,-6 80,-6 80,-1 20,3 -10,4 -41,11", STOCK), ("0,-8 24,-8 24,-3 0,-3", GUNMETAL)],
    "carbine": [("50,-6 80,-6 80,-3 50,-3", GUNMETAL), ("14,0 22,0 23,13 15,13", GUNMETAL), ("-38,-3 -10,-3 0,-6 58,-6 58,-1 20,3 -10,4 -37,10", STOCK)],
    "ppsh": [(BUTT, STOCK), ("-2,-8 68,-8 66,-1 -2,1", GUNMETAL), ("16,2 20,-1 28,-1 32,3 33,12 28,18 20,18 15,12", GUNMETAL)],
    "smg": [("-34,-5 0,-5 0,-2 -31,-2 -31,8 -34,8", GUNMETAL), ("22,0 28,0 28,27 22,27", GUNMETAL), ("-4,-7 48,-7 48,-5 64,-5 64,-2 48,-2 48,1 -4,1", GUNMETAL)],
    "ak": [("-38,-3 -4,-6 -4,1 -37,9", STOCK), ("16,0 25,0 28,13 36,23 29,28 20,17", GUNMETAL), ("-5,-8 66,-9 68,-5 79,-5 79,-11 82,-11 83,-2 30,1 -5,1", GUNMETAL), ("33,-9 54,-9 54,0 33,1", STOCK)],
    "m16": [("-38,-7 -4,-7 -4,1 -37,8", PLASTIC), ("16,0 25,0 26,17 17,18", GUNMETAL), ("-5,-8 0,-14 24,-14 27,-8 66,-6 69,-14 72,-6 88,-6 88,-3 30,2 -5,2", GUNMETAL), ("30,-9 66,-7 66,-1 30,2", PLASTIC)],
    "battle_rifle": [(BUTT, STOCK), ("16,0 27,0 28,19 17,19", GUNMETAL), ("-4,-8 66,-8 66,-6 99,-6 99,-3 30,1 -4,1", GUNMETAL), ("32,-8 66,-7 66,-1 32,1", STOCK)],
}
# The firing hand, the weapon's angle, and the two elbows.
POSES = {"port": ((-14, 134), -42, (-39, 112), (38, 116)), "ready": ((-12, 118), 20, (-41, 104), (34, 104)),
         "level": ((-10, 128), -10, (-40, 108), (34, 108))}
AT_EASE = ((-22, 136), 0, (-44, 104), (44, 104))  # hands on hips, for a crewman without a weapon
# fmt: on


def legs(dress, pattern):
    parts, features = [], dress.features
    for hip, knee, ankle, toe in ((11, 19, 21, 1), (-12, -15, -21, -0.55)):
        foot = limb((ankle, 264, 7), (ankle, 279, 7.5), (ankle + 15 * toe, 282, 5.5)) & box(-60, 0, 60, 287)
        parts += [
            shaded(foot, SKINS[dress.skin] if "sandals" in features else LEATHER, 3),
            shaded(
                limb((hip, 150, 15.5), (knee, 208, 12), (ankle, 248, 10.5), (ankle, 260, 8.5)),
                tone(dress.cloth, -0.06),
                6,
                pattern,
            ),
            creases(
                f"M{knee - 7} 204q6 5 12 2M{knee - 6} 214l9 2M{hip - 4} 172l{knee - hip + 3} 22M{ankle - 6} 252l10 4"
            ),
        ]
        if "sandals" in features:
            parts.append(
                stroke(f"M{ankle - 7} 286h{14}M{ankle} 286h{19 * toe:.0f}M{ankle - 6} 283l9 -7 {7 * toe:.0f} 8", INK, 2)
            )
        if "boots" in features:
            parts.append(
                shaded(
                    limb((knee * 0.7 + ankle * 0.3, 232, 10.5), (ankle, 270, 7.2)) & box(-60, 230, 60, 300),
                    "#2e2c29",
                    4,
                )
            )
        if "leggings" in features:
            parts += [
                shaded(
                    limb((ankle, 243, 10), (ankle, 266, 7.5)) & box(-60, 241, 60, 270),
                    mix(dress.cloth, "#c0b48a", 0.5),
                    4,
                ),
                creases("".join(f"M{ankle - 7} {y}l14 -3" for y in (250, 257, 264))),
            ]
    return parts


def tunic(dress, pattern):
    hem = "-33,222 0,226 35,221" if "greatcoat" in dress.features else "-28,166 0,170 28,165"
    coat = shape(f"-8,53 -29,64 -27,100 -22,132 {hem} 22,132 26,100 29,64 10,53", 2)
    parts = [
        shaded(coat, dress.cloth, 8, pattern),
        creases("M3 62V166M-19 80h15v16h-15zM9 80h14v16h-14zM-19 85h15M9 85h14M-16 142l-3 20M16 142l3 20"),
    ]
    if "quilted" in dress.features:
        parts.append(creases("".join(f"M{x} 68V163" for x in range(-21, 24, 6))))
    if "vest" in dress.features:
        parts += [
            shaded(
                shape("-9,54 -23,59 -22,84 -26,94 -24,130 24,130 25,94 21,84 23,59 11,54 3,66"),
                tone(dress.cloth, -0.14),
            ),
            creases("M3 66V130M-24 108h48M-24 118h48"),
        ]
    return parts + [disc(5, y, 1.1, INK, 0.6) for y in (72, 88, 104, 120)]


def webbing(dress):
    canvas = LEATHER if "boots" in dress.features else mix(dress.cloth, "#a89c70", 0.6)
    parts = [
        shaded(LineString(strap).buffer(2.3, cap_style=2), canvas, 1)
        for strap in ([(-18, 59), (-12, 130)], [(19, 59), (15, 130)])
    ]
    parts += [
        shaded(shape("-35,140 -24,138 -22,160 -35,162", 3), tone(canvas, -0.1), 3),
        shaded(box(-23, 128, 23, 136), canvas, 2),
        polygon([(0, 129), (7, 129), (7, 135), (0, 135)], "#a49a70"),
    ]
    pouches = (
        [(x, 98, 26) for x in (-16, -4, 8)]
        if dress.weapon == "ak" and "boots" not in dress.features
        else [(-21, 126, 16), (11, 126, 16)]
    )
    for x, y, height in pouches:
        parts += [shaded(box(x, y, x + 11, y + height), canvas, 2.5), creases(f"M{x} {y + 5}l5.5 2 5.5 -2")]
    if "roll" in dress.features:
        parts.append(shaded(limb((21, 61, 6), (2, 98, 7), (-24, 132, 6)), "#8a836c", 3))
    if "parachute" in dress.features:
        parts += [
            shaded(shape("-19,134 21,134 21,158 -19,158", 4), "#6c6e4a", 4),
            creases("M-8 134v24M10 134v24"),
            line([(-3, 140), (5, 140)], RED, 2),
        ]
    return parts


def neckwear(dress):
    parts = [shaded(shape("-6,44 8,44 9,57 3,67 -7,57"), tone(SKINS[dress.skin], -0.12), 2)]
    if "stripes" in dress.features:
        parts += [
            polygon([(-7, 57), (10, 57), (3, 76)], "#e6e6de"),
            stroke("M-5 60h13M-3 64h10M-1 68h6", "#35558a", 1.6),
        ]
    parts += [
        shaded(shape(collar, 0), tone(dress.cloth, 0.05), 1)
        for collar in ("-7,51 0,66 -9,68 -13,57", "9,51 6,66 13,67 15,57")
    ]
    for name, colour in (("scarf", "#c9c7bb"), ("red-scarf", "#b3493c")):
        if name in dress.features:
            parts += [
                shaded(shape("-12,50 2,56 13,50 15,60 8,66 12,96 3,98 -1,67 -13,60"), colour, 2),
                stroke(
                    "M-11 56l13 5 11 -5M5 66l3 30M1 72h7M2 79h7M2 86h8M3 93h8M-6 54v9M9 54v9",
                    "#e8e2d2" if "red" in name else INK,
                    0.9,
                    0.7,
                ),
            ]
    return parts


def head(dress, pattern):
    skin, features = SKINS[dress.skin], dress.features
    hair = (
        "-20,58 -18,24 -9,14 8,14 17,24 18,54 8,50"
        if "long-hair" in features
        else "-13,42 -15,25 -9,16 7,15 14,22 13,30"
    )
    parts = [
        shaded(shape("-16,24 -6,24 -6,54 -21,54"), dress.hat_colour, 2) if "flap" in features else "",
        shaded(shape(hair, 3), "#2d2621", 1),
        shaded(shape("-9,25 2,22 13,24 14,36 12,46 7,53 1,53 -7,47 -10,38", 2.5), skin, 3.2),
        shaded(limb((-10, 35, 2.4), (-9.5, 39, 1.8)), skin, 0.6),
        polygon([(-8, 26), (13, 25), (13, 32), (-8, 33)], "#2a1c14", 0.2),
        stroke("M-4 32.5l6 -.5M7 32l5 .5", "#2d2621", 1.2),
        ellipse(-0.3, 35.3, 1.7, 1, INK),
        ellipse(9.3, 35.3, 1.5, 1, INK),
        stroke("M5 35l2 6.5 -3 .8", tone(skin, -0.45), 0.8),
        stroke("M1 46.3q4 -.8 7.5 0", "#5c3428", 1),
    ]
    covered = "spots" if "cover" in features else pattern if dress.hat_colour == dress.cloth else None
    parts += [
        shaded(shape(outline, 0.8), tone(dress.hat_colour, light), 3.5, covered) for outline, light in HATS[dress.hat]
    ]
    if dress.hat in ("helmet", "soviet", "flared", "turtle"):
        parts.append(stroke("M-8 34Q-5 52 4 53", LEATHER, 1.2))
    if "plume" in features:
        parts.append(shaded(shape("-10,16 -20,13 -30,24 -31,42 -25,34 -22,44 -17,28", 0), "#24322c", 2))
    for name, colour in (("star", RED), ("gold-star", GOLD), ("sun", "#e8e6da")):
        if name in features:
            parts.append(polygon([(7 - x, 18.5 - y) for x, y in star(0, 0, 4)], colour))
    return parts + [disc(9, 18.5, 2.3, "#c4bb94", stroke=INK, stroke_width=0.5)] * (dress.hat in ("beret", "peaked"))


def arms(dress, pattern, pose):
    grip, angle, right_elbow, left_elbow = POSES.get(pose, AT_EASE)
    fore = (grip[0] + 44 * math.cos(math.radians(angle)), grip[1] + 44 * math.sin(math.radians(angle)) + 1)
    skin, parts = SKINS[dress.skin], []
    for shoulder, elbow, hand in (((25, 70), left_elbow, fore), ((-26, 70), right_elbow, grip)):
        reach = 0.2 if "sleeves" in dress.features else 0.72
        cuff = [a + (b - a) * reach for a, b in zip(elbow, hand)]
        parts += [
            shaded(limb((*elbow, 6.5), (*hand, 4.2)), skin, 2),
            shaded(limb((*shoulder, 9.5), (*elbow, 8.5), (*cuff, 7)), dress.cloth, 5, pattern),
            creases(f"M{elbow[0] - 3} {elbow[1] - 8}l8 3M{elbow[0] - 2} {elbow[1] - 14}l7 1"),
        ]
    if "armband" in dress.features:
        parts.append(shaded(shape("-40,81 -21,86 -24,96 -43,91", 0), RED, 2))
    if dress.weapon in WEAPONS:
        pieces = [stroke("M-30 8Q15 34 62 0", LEATHER, 1.4)] + [
            shaded(shape(outline, 0), colour, 1.5) for outline, colour in WEAPONS[dress.weapon]
        ]
        parts.append(group(pieces, transform=f"translate({grip[0]} {grip[1]}) rotate({angle})"))
    return parts + [
        shaded(limb((x - 1, y, 5), (x + 2, y + 1, 4.6)), skin, 2)
        + creases(f"M{x:.0f} {y - 3:.0f}v5M{x + 3:.0f} {y - 3:.0f}v5")
        for x, y in (grip, fore)
    ]


def soldier(dress, pose):
    pattern = next((name for name in dress.features if name in CAMOUFLAGE), None)
    pack = (
        shaded(shape("-38,62 -12,54 -10,118 -40,116", 5), mix(dress.cloth, "#857a56", 0.6), 4)
        if "sandals" not in dress.features and dress.weapon in WEAPONS
        else ""
    )
    return [
        ellipse(16, 284, 52, 7, "#10140f", 0.28),
        pack,
        *legs(dress, pattern),
        *tunic(dress, pattern),
        *webbing(dress),
        *neckwear(dress),
        *head(dress, pattern),
        *arms(dress, pattern, pose),
    ]
