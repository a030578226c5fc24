#!/usr/bin/python3
"""Draws the land units of the battle replay and the encyclopedia into assets/art/land.

Needs python3-numpy, python3-scipy and python3-shapely.
"""
import math
from collections import namedtuple
from dataclasses import replace
from multiprocessing import Pool
from random import Random

import numpy

import troops
from armour import ARMOUR
from solids import TRACK, View, box, burnt, draw, livery, moved
from drawing import ART, path, ragged, rounded, write_index, write_svg
from wheeled import WHEELED

FOLDER = ART / "land"
MODELS = {**ARMOUR, **WHEELED}
PIXELS_PER_UNIT, PIXELS_PER_METRE = 640, 32
ISOMETRIC = math.degrees(math.atan(math.sqrt(0.5)))  # puts a unit's heading on the replay's 30-degree diagonal
FACINGS = {"right": View(45, ISOMETRIC, PIXELS_PER_METRE), "left": View(225, ISOMETRIC, PIXELS_PER_METRE)}
PORTRAIT = View(27, 15, 60)
REPLAY_PEN, PORTRAIT_PEN = 2.3, 1.3

RED, WHITE = "#b5392c", "#e4e0d0"
LIVERIES = {
    "soviet": ("#637146", RED),
    "chinese": ("#5f7252", RED),
    "american": ("#706f47", WHITE),
    "british": ("#56684a", None),
    "european": ("#646c55", None),
    "japanese": ("#857a4a", "#d9c25c"),
    "self-defence": ("#5e6c4c", None),
    "desert": ("#ab9970", None),
    "khaki": ("#9a8a55", RED),
    "quilted": ("#a39562", RED),
    "battledress": ("#85704a", WHITE),
}

Template = namedtuple("Template", "index picture livery kind")
# fmt: off
TEMPLATES = [Template(*row) for row in (
    (0, "axis_squad", "khaki", "squad"),
    (1, "british_squad", "battledress", "squad"),
    (2, "zis3", "soviet", "gun"),
    (3, "howitzer", "american", "gun"),
    (5, "allied_squad", "american", "squad"),
    (6, "chinese_squad", "quilted", "squad"),
    (7, "japanese_squad", "self-defence", "squad"),
    (10, "t34", "soviet", "tank"),
    (11, "pt76", "soviet", "tank"),
    (12, "pt76b", "soviet", "tank"),
    (13, "is3", "soviet", "tank"),
    (14, "sherman", "american", "tank"),
    (15, "churchill", "british", "tank"),
    (16, "t10", "soviet", "tank"),
    (17, "m26", "american", "tank"),
    (18, "m24", "american", "tank"),
    (19, "m46", "american", "tank"),
    (20, "is2", "soviet", "tank"),
    (21, "type59", "chinese", "tank"),
    (22, "centurion", "british", "tank"),
    (23, "to55", "soviet", "tank"),
    (24, "sa6", "soviet", "launcher"),
    (25, "t55", "soviet", "tank"),
    (26, "m48", "american", "tank"),
    (27, "m5a1", "american", "tank"),
    (28, "vietnamese_squad", "chinese", "squad"),
    (29, "t62", "soviet", "tank"),
    (30, "sa2", "soviet", "launcher"),
    (31, "ba64", "soviet", "carrier"),
    (32, "m8", "american", "carrier"),
    (33, "m41", "american", "tank"),
    (34, "m60", "american", "tank"),
    (35, "t64", "soviet", "tank"),
    (36, "bmp1", "soviet", "carrier"),
    (37, "type63", "chinese", "carrier"),
    (38, "type74", "self-defence", "tank"),
    (39, "leopard_as1", "european", "tank"),
    (40, "leopard1", "european", "tank"),
    (41, "hawk", "american", "launcher"),
    (42, "bmd1", "soviet", "carrier"),
    (43, "asu57", "soviet", "tank"),
    (44, "gmc", "american", "truck"),
    (45, "gaz51", "soviet", "truck"),
    (46, "m35", "british", "truck"),
    (47, "ural", "soviet", "truck"),
    (48, "su76", "soviet", "tank"),
    (49, "t72", "soviet", "tank"),
    (50, "m36", "american", "tank"),
    (51, "t44", "soviet", "tank"),
    (55, "abrams", "desert", "tank"),
    (56, "chieftain", "british", "tank"),
    (57, "chi_ha", "japanese", "tank"),
    (58, "ha_go", "japanese", "tank"),
    (59, "ferret", "british", "carrier"),
    (60, "m551", "american", "tank"),
    (61, "m56", "american", "tank"),
    (62, "amx30", "european", "tank"),
    (63, "scorpion", "british", "tank"),
    (64, "sa10", "soviet", "launcher"),
    (65, "patriot", "american", "launcher"),
    (66, "k1", "self-defence", "tank"),
    (67, "m132", "american", "carrier"),
    (69, "axis_horses", "khaki", "horses"),
    (70, "allied_horses", "american", "horses"),
    (71, "bradley", "desert", "carrier"),
    (72, "t80", "soviet", "tank"),
    (73, "amx13_75", "european", "tank"),
    (74, "amx13", "european", "tank"),
    (75, "m5", "american", "tank"),
    (76, "katyusha", "soviet", "rockets"),
    (77, "grad", "soviet", "rockets"),
    (79, "type69", "chinese", "tank"),
    (80, "leopard2", "european", "tank"),
    (82, "challenger", "british", "tank"),
)]
# fmt: on
HEADGEAR = {"battledress": "brim", "chinese": "brim", "quilted": "cap", "khaki": "cap"}


def build(template):
    hat = HEADGEAR.get(template.livery, "helmet")
    if template.kind in ("squad", "horses"):
        return {"squad": troops.squad, "horses": troops.horses}[template.kind](hat)
    model = MODELS[template.picture]()
    return troops.crewed(model, hat) if template.kind == "gun" else model


def wrecked(template, model):
    """The crew gone, the turret knocked askew, the gun drooping and the paint scorched in patches."""
    if template.kind in ("squad", "horses"):
        return troops.abandoned_kit(HEADGEAR.get(template.livery, "helmet"))
    random = Random(template.picture)
    hull = [piece for piece in model if piece.part == "hull"]
    upper = [piece for piece in model if piece.part in ("turret", "gun")]
    if upper:
        pivot = upper[0].points.mean(axis=0)
        upper = moved(upper, (-0.15, 0, 0.1), pitch=-9, yaw=random.choice((-38, 34)), roll=7, about=pivot)
    debris = [
        piece for _ in range(6) for piece in moved([box(2.4, 3, 0, 0.35, 0, 0.1, TRACK)], yaw=random.uniform(0, 360))
    ]
    return [
        replace(piece, shade=random.uniform(-0.3, 0.08), colour=random.choice((piece.colour,) * 3 + ("#c0602c",)))
        for piece in moved(hull + upper, roll=4, pitch=-2) + debris
    ]


def scorch(name):
    random = Random(name)
    return [
        path(rounded(ragged(random, 0, 0, reach, reach * 0.58, 18)), "#1e1a16", 0.13) for reach in (125, 105, 85, 60)
    ]


def write_centred(name, parts, bounds):
    """Writes a sprite with the unit's ground point in its middle, and returns its entry for the index."""
    half = [math.ceil(max(-bounds[i], bounds[i + 2]) / 4) * 4 + 4 for i in (0, 1)]
    write_svg(FOLDER / f"{name}.svg", (-half[0], -half[1], 2 * half[0], 2 * half[1]), parts)
    return {"file": f"{name}.svg", "size": [round(2 * extent / PIXELS_PER_UNIT, 4) for extent in half]}


def anchor(view, point):
    x, y = view.project(point) / PIXELS_PER_UNIT
    return [round(x, 3), round(-y, 3)]


def muzzle(model):
    weapon = (
        [piece for piece in model if piece.part == "gun"] or [piece for piece in model if piece.part == "man"] or model
    )
    points = numpy.concatenate([piece.points for piece in weapon])
    return points[points[:, 0].argmax()]


def write_portrait(name, model, palette):
    parts, (left, top, right, bottom) = draw(model, PORTRAIT, palette, PORTRAIT_PEN)
    write_svg(FOLDER / name, (int(left) - 6, int(top) - 6, int(right - left) + 12, int(bottom - top) + 12), parts)
    return name


def write_template(template):
    model, palette, name = build(template), livery(*LIVERIES[template.livery]), template.picture
    row = {
        "index": template.index,
        "name": name,
        "kind": template.kind,
        "portrait": write_portrait(f"{name}.svg", model, palette),
    }
    tail = (min(piece.points[:, 0].min() for piece in model), 0, 0)
    for facing, view in FACINGS.items():
        parts, bounds = draw(
            wrecked(template, model), view, burnt(palette, share=0.3 if template.kind == "squad" else 0.7), REPLAY_PEN
        )
        bounds = (min(bounds[0], -160), min(bounds[1], -92), *bounds[2:])
        row[facing] = {
            **write_centred(f"{name}_{facing}", *draw(model, view, palette, REPLAY_PEN)),
            "muzzle": anchor(view, muzzle(model)),
            "tail": anchor(view, tail),
            "wreck": write_centred(f"{name}_{facing}_wreck", scorch(name) + parts, bounds),
        }
    return row


def write_field_work(name):
    model, row = troops.FIELD_WORKS[name](), {"name": name}
    middle = numpy.concatenate([piece.points for piece in model]).mean(axis=0) * (1, 1, 0)
    for facing, view in FACINGS.items():
        row[facing] = {
            **write_centred(f"{name}_{facing}", *draw(model, view, livery(WHITE, WHITE), REPLAY_PEN)),
            "inFront": bool(middle @ view.eye > 0),
        }
    return row


def main():
    with Pool(4) as pool:
        rows = pool.map(write_template, TEMPLATES, 1)
    write_index(FOLDER, {"templates": rows, "entrenchments": [write_field_work(name) for name in troops.FIELD_WORKS]})


if __name__ == "__main__":
    main()
