"""Paint schemes and national markings."""

import math
import random
from dataclasses import dataclass

from shapely import affinity
from shapely.geometry import Polygon, box
from shapely.ops import unary_union

from drafting.drawing import oval, star

RED, BLUE, NAVY, WHITE = "#b9342c", "#2f5596", "#22335c", "#efece0"
YELLOW, GREEN, ORANGE, BLACK, SKY = "#e2b63c", "#35794a", "#dd7f2c", "#23252a", "#5f9bcb"
DUCT, BURNT_METAL, RADOME = "#202326", "#62605c", "#3a3c3e"


@dataclass(frozen=True)
class Scheme:
    top: str
    underside: str = None
    blotches: tuple = ()
    fin: str = None
    # Bare metal shows its panels, and has a dark patch ahead of the windscreen against glare.
    metal: bool = False
    # Recognition bands around wings and rear fuselage.
    bands: tuple = ()
    trim: str = None


SCHEMES = {
    "silver": Scheme("#b4babb", metal=True),
    "silver-red": Scheme("#b4babb", metal=True, trim=RED),
    "silver-blue": Scheme("#b4babb", metal=True, trim=BLUE),
    "silver-banded": Scheme("#b4babb", metal=True, bands=(BLACK, YELLOW, YELLOW, YELLOW, YELLOW, BLACK)),
    "sea-blue": Scheme("#35496b", trim=WHITE),
    "gull-grey": Scheme("#aaaca4", "#eceadf", trim=ORANGE),
    "sea-grey": Scheme("#606b74", "#cfd6bd"),
    "sea-striped": Scheme("#606b74", "#cfd6bd", bands=(WHITE, BLACK, WHITE, BLACK, WHITE)),
    "patrol": Scheme("#8f989d", fin="#e6e5dc"),
    "jungle": Scheme("#667548", "#c6c8c0", ("#a48d62", "#3e5238")),
    "jungle-night": Scheme("#667548", "#2a2c2f", ("#a48d62", "#3e5238"), fin="#33363a"),
    "grey-green": Scheme("#7b8488", "#bcc2c0", ("#4b5a41",)),
    "earth-green": Scheme("#86704c", "#b4c4c6", ("#505e3d",)),
    "steppe": Scheme("#ab9d70", "#9fbfcc", ("#5d7146", "#75593e")),
    "olive": Scheme("#666a45", "#9a9e98"),
    "drab": Scheme("#5d6444"),
    "green": Scheme("#5c7348", "#9fbfcc", trim=RED),
    "dark-green": Scheme("#445f49", "#b3b8a8", trim=YELLOW),
    "grey": Scheme("#a2aaae", "#c3c8c8"),
    "two-grey": Scheme("#9aa4ab", "#bcc3c6", ("#7a868f",)),
    "dark-grey": Scheme("#656d74"),
    "sky-blue": Scheme("#a9c0cc", "#c4d6dc", ("#7799b3", "#8c9ba5")),
    "naval-blue": Scheme("#587893", "#7fa291"),
    "white": Scheme("#dadcd6"),
    "black": Scheme("#383b41"),
}


def camouflage(scheme, seed):
    """Wavy bands across the whole picture, as (shape, colour)."""
    draw = random.Random(seed)

    def edge(x):
        phase, swing = draw.uniform(0, 6), draw.uniform(2, 4)
        return [(x + 0.45 * y + swing * math.sin(y / 5 + phase) + math.sin(y / 2.1 + 2 * phase), y)
                for y in range(-80, 81)]

    pitch = 24 if len(scheme.blotches) == 1 else 15
    return [(Polygon(edge(x) + edge(x + 10.5)[::-1]).buffer(0), scheme.blotches[i % len(scheme.blotches)])
            for i, x in enumerate(range(-150, 50, pitch)) if scheme.blotches]


def _disc(radius):
    return oval(0, 0, radius)


def _rings(*colours):
    return [(_disc(1 - i / len(colours)), colour) for i, colour in enumerate(colours)]


def _bars(edge, field, stripe):
    return [(box(-1.85, -0.42, 1.85, 0.42), edge), (box(-1.7, -0.28, 1.7, 0.28), field),
            (box(-1.7, -0.09, 1.7, 0.09), stripe)]


def _edged_star(colour, edge, radius=1.25):
    return [(star(radius), edge), (star(radius * 0.74), colour)]


def _wedges(colours):
    def wedge(i):
        turns = [2 * math.pi * (i + step / 8) / len(colours) for step in range(9)]
        return Polygon([(0, 0)] + [(math.sin(turn), math.cos(turn)) for turn in turns])

    return [(wedge(i), colour) for i, colour in enumerate(colours)]


def _cross(arm, waist, end):
    bar = Polygon([(-arm, -end), (0, -waist), (arm, -end), (arm, end), (0, waist), (-arm, end)])
    return unary_union([bar, affinity.rotate(bar, 90, origin=(0, 0))])


_SWIRL = ((_disc(0.74) & box(-1, 0, 1, 1)) | oval(-0.37, 0, 0.37)) - oval(0.37, 0, 0.37)
_TAEGUK = [(_disc(1), NAVY), (_disc(0.88), WHITE), (_disc(0.74), BLUE), (_SWIRL, RED)]
_KANGAROO = Polygon([(-0.55, -0.2), (-0.15, 0), (0.05, 0.25), (0.3, 0.25), (0.35, 0.45), (0.55, 0.2), (0.3, 0),
                     (0.1, -0.15), (0.25, -0.42), (-0.1, -0.2)])
_EMBLEM_ROUNDEL = [(_disc(1), BLUE), (_disc(0.68), WHITE)]
_PENTAGON = star(1.1, inner=0.809)

# Each nation's marking, of radius 1, and the colours of its fin flash. With no flash, None leaves the fin bare and
# REPEAT puts the marking there too.
REPEAT = "repeat"
MARKINGS = {
    "generic": ([], None),
    "us": (_bars(NAVY, WHITE, RED) + [(_disc(1), NAVY), (star(0.92), WHITE)], None),
    "ussr": (_edged_star(RED, WHITE), REPEAT),
    "mongolia": (_edged_star(RED, YELLOW) + [(_disc(0.2), YELLOW)], REPEAT),
    "communist-rebels": ([(star(1.15), RED)], REPEAT),
    "communist-china": (_bars(YELLOW, RED, RED) + _edged_star(RED, YELLOW), None),
    "north-korea": ([(_disc(1), BLUE), (_disc(0.87), RED), (_disc(0.72), WHITE), (star(0.72), RED)], REPEAT),
    "north-vietnam": (_bars(YELLOW, RED, RED) + [(_disc(1), YELLOW), (_disc(0.88), RED), (star(0.8), YELLOW)], None),
    "east-germany": ([(Polygon([(-1.1, 0), (0, 1.1), (1.1, 0), (0, -1.1)]).intersection(box(-2, low, 2, low + 0.74)),
                       colour) for low, colour in ((0.37, BLACK), (-0.37, RED), (-1.11, YELLOW))], REPEAT),
    "indonesia": ([(_PENTAGON, RED), (affinity.scale(_PENTAGON, 0.62, 0.62, origin=(0, 0)), WHITE)], (RED, WHITE)),
    "britain": (_EMBLEM_ROUNDEL + [(_disc(0.34), RED)], (RED, WHITE, BLUE)),
    "australia": (_EMBLEM_ROUNDEL + [(_KANGAROO, RED)], (RED, WHITE, BLUE)),
    "new-zealand": (_EMBLEM_ROUNDEL + [(oval(-0.08, 0, 0.36, 0.27).union(box(0, 0.02, 0.55, 0.16)), RED)],
                    (RED, WHITE, BLUE)),
    "canada": (_EMBLEM_ROUNDEL + [(star(0.58, 7, 0.6), RED)], (RED, WHITE, RED)),
    "south-africa": (_EMBLEM_ROUNDEL + [(_disc(0.36), ORANGE)], (ORANGE, WHITE, BLUE)),
    "france": (_rings(RED, WHITE, BLUE), (BLUE, WHITE, RED)),
    "belgium": (_rings(RED, YELLOW, BLACK), (BLACK, YELLOW, RED)),
    "italy": (_rings(RED, WHITE, GREEN), None),
    "greece": (_rings(SKY, WHITE, SKY), (SKY, WHITE, SKY)),
    "dutch": (_wedges((RED, WHITE, BLUE)) + [(_disc(0.25), ORANGE)], (RED, WHITE, BLUE)),
    "turkey": ([(box(-0.9, -0.9, 0.9, 0.9), WHITE), (box(-0.7, -0.7, 0.7, 0.7), RED)], (RED,)),
    "portugal": ([(_disc(1), WHITE), (_cross(0.85, 0.1, 0.32), RED)], (GREEN, RED, RED)),
    "west-germany": ([(_cross(1, 0.22, 0.55), WHITE), (_cross(0.9, 0.08, 0.36), BLACK)], (BLACK, RED, YELLOW)),
    "ethiopia": (_rings(GREEN, YELLOW, RED), None),
    "japan": ([(_disc(1), WHITE), (_disc(0.85), RED)], None),
    "republic-of-china": ([(_disc(1), BLUE), (star(0.9, 12, 0.55), WHITE)], (BLUE, WHITE, BLUE, WHITE)),
    "south-korea": (_bars(NAVY, WHITE, RED) + _TAEGUK, None),
    "south-vietnam": (_bars(RED, YELLOW, RED) + [(_disc(1), RED), (_disc(0.87), BLUE), (star(0.82), WHITE)],
                      (YELLOW, RED, YELLOW)),
    "thailand": (_rings(RED, WHITE, NAVY, NAVY), (RED, WHITE, NAVY, WHITE, RED)),
    "philippines": (_bars(BLUE, WHITE, WHITE) + [(star(1.1, 2, 0.9), BLUE), (star(0.8, 2, 0.9), WHITE),
                                                 (star(0.5, 2, 0.9), RED)], None),
    "kingdom-of-cambodia": ([(_disc(1), BLUE), (_disc(0.75), RED), (star(0.5, 3, 0.6), WHITE)], (BLUE, RED, BLUE)),
    "kingdom-of-laos": ([(_disc(1), WHITE), (_disc(0.88), RED), (star(0.55, 3, 0.75), WHITE)], (RED,)),
    "malaysia": ([(box(-0.9, -0.9, 0.9, 0.9), SKY), (box(-0.68, -0.68, 0.68, 0.68), NAVY),
                  (star(0.62, 14, 0.5), YELLOW)], (NAVY, SKY, YELLOW)),
    "singapore": (_rings(RED, WHITE, RED), None),
}
