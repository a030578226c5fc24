#!/usr/bin/python3
"""Draws assets/art/ships from the plans in hulls/, in the paint of the navy that rows.txt gives each class.

Needs python3-numpy, python3-scipy and python3-shapely.
"""

import math
import sys
from multiprocessing import Pool
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

from builder import build_ship
from drafting.drawing import Drawing, Frame, darker, oval, write_index
from drafting.plans import read_plans, read_table
from fittings import OFF_WHITE
from shapely.geometry import box
from shipwright import Paint, view

OUTPUT = HERE.parents[2] / "assets/art/ships"
PLANS = read_plans(HERE / "hulls")
CIWS_FILE = "ciws.svg"

RED, WHITE, BLUE, YELLOW = "#b9342c", "#efece0", "#2b4a86", "#e2b63c"
HAZE_GREY = ("#8b959c", "#a3acb1", "#566069")
ADMIRALTY_GREY = ("#a3b0b1", "#b9c3c1", "#5c7064")
FRENCH_GREY = ("#98a4ae", "#b0b9bf", "#62676b")
SOVIET_GREY = ("#7a868d", "#98a2a6", "#8b5543")
CHINESE_GREY = ("#8fa3ab", "#aab9bd", "#725a4c")
NAVIES = {
    "generic": Paint(*HAZE_GREY),
    "us": Paint(*HAZE_GREY, (BLUE, RED, WHITE, RED)),
    "republic-of-china": Paint(*HAZE_GREY, (BLUE, RED, RED)),
    "south-korea": Paint(*HAZE_GREY, (WHITE, RED, BLUE, WHITE)),
    "south-vietnam": Paint(*HAZE_GREY, (YELLOW, RED, YELLOW)),
    "thailand": Paint(*HAZE_GREY, (RED, WHITE, BLUE, WHITE, RED)),
    "colombia": Paint(*HAZE_GREY, (YELLOW, YELLOW, BLUE, RED)),
    "japan": Paint("#7b848b", "#929aa0", "#535a60", (WHITE, RED, WHITE)),
    "commonwealth": Paint(*ADMIRALTY_GREY, (WHITE, WHITE, RED, WHITE, WHITE)),
    "dutch": Paint(*ADMIRALTY_GREY, (RED, WHITE, BLUE)),
    "france": Paint(*FRENCH_GREY, (BLUE, WHITE, RED)),
    "ussr": Paint(*SOVIET_GREY, (WHITE, WHITE, WHITE, "#5f9bcb")),
    "north-korea": Paint(*SOVIET_GREY, (BLUE, RED, RED, BLUE)),
    "communist-china": Paint(*CHINESE_GREY, (RED,)),
    "merchant": Paint("#383b3f", "#dedbcd", "#8b7355", (RED,)),
    "tramp": Paint("#5d4a42", "#c9c1a8", "#7b6449", (RED,)),
    "army": Paint("#66705a", "#7d866d", "#474e40"),
    "timber": Paint("#6b5038", "#8d7250", "#a58b62"),
}

PROPS = {
    "allied_landing": (("lst", "us"), ("lcu", "us"), ("lcvp", "us")),
    "axis_landing": (("landing-ship", "ussr"), ("lcvp", "army"), ("junk", "timber")),
    "allied_shipping": (("liberty", "us"), ("freighter", "merchant"), ("tanker", "merchant")),
    "axis_shipping": (("freighter", "tramp"), ("coaster", "tramp"), ("junk", "timber")),
}

# How steeply the water lies across the hull in each mask: down by the bow, by the stern, or on an even keel.
SINKING_TRIMS = (-0.5, 0.5, 0)


def scene_length(metres):
    """A 115 m destroyer is 0.9 units long. Lengths are drawn closer together than life, so that all can be seen."""
    return 0.9 * (metres / 115) ** 0.7


def draw_picture(picture):
    hull, navy = picture
    plan, name = PLANS[hull], "-".join(picture)
    length = scene_length(plan.metres)
    right, left = (build_ship(plan, NAVIES[navy], 0.17 / length ** 0.5, starboard) for starboard in (True, False))
    frame = Frame([right.drawing, left.drawing], length / 100)
    entry = {"right": f"{name}-right.svg", "left": f"{name}-left.svg", "size": frame.size()}
    frame.write(OUTPUT / entry["right"], right.drawing)
    frame.write(OUTPUT / entry["left"], left.drawing, mirrored=True)
    amidships = view(50, 0, right.footing(50, 0)[0])
    turrets = [{"file": CIWS_FILE, "size": [0.04, 0.028], "right": frame.anchor(on_right),
                "left": frame.anchor(on_left, mirrored=True)}
               for on_right, on_left in zip(right.anchors["ciws"], left.anchors["ciws"])]
    return name, entry | {
        "waterline": frame.anchor(view(50, -0.9 * right.hull.half_beam, 0))[1],
        "bow": frame.anchor(view(0, 0, 0)),
        "stern": frame.anchor(view(100, 0, 0)),
        "funnel": frame.anchor(next(iter(right.anchors["funnel"]), amidships)),
        "guns": [frame.anchor(muzzle) for muzzle in right.anchors["guns"] or [amidships]],
        "turrets": turrets,
    }


def draw_close_in_mount():
    drawing = Drawing(pen=3)
    drawing.solid(box(10, -14, 48, -7), "#33363a")
    drawing.solid(box(-18, -32, 18, 0), darker(OFF_WHITE, 0.35))
    drawing.solid(box(-13, -4, 13, 19).union(oval(0, 19, 13)), OFF_WHITE)
    # An unseen counterweight to the barrel keeps the pivot in the middle of the picture.
    drawing.fill(box(-48, -1, -47, 1), OFF_WHITE, 0)
    Frame([drawing], 0.002).write(OUTPUT / CIWS_FILE, drawing)


def draw_sinking_mask(number, trim):
    """Opaque where the water comes first. Thin coats are laid one on another, each reaching lower than the last."""
    coats = []
    for step in range(1, 41):
        level = 100 - 2.5 * step if step > 1 else 96
        swell = (f"{x} {level + trim * (x - 100) * 0.2 + math.sin(x / 7 + step):.1f}" for x in range(0, 201, 5))
        # The alpha inside this coat is to be 1 - step / 100, given that all later ones cover it too.
        opacity = 1 / (step + 1) if step < 40 else 0.6
        coats.append(f'<path fill-opacity="{opacity:.4f}" d="M0 120L{" ".join(swell)} 200 120z"/>\n')
    name = f"sink-{number}.svg"
    (OUTPUT / name).write_text('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="200" '
                               f'height="100" viewBox="0 0 200 100">\n{"".join(coats)}</svg>\n')
    return name


def main():
    rows = [(int(row), name, tuple(picture)) for row, name, *picture in read_table(HERE / "rows.txt")]
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for stale in OUTPUT.glob("*.svg"):
        stale.unlink()
    wanted = {picture for _, _, picture in rows}.union(*PROPS.values())
    with Pool() as pool:
        pictures = dict(pool.map(draw_picture, sorted(wanted)))
    draw_close_in_mount()
    write_index(OUTPUT / "index.json", {
        "rows": [{"row": row, "name": name, "picture": "-".join(picture)} for row, name, picture in rows],
        "props": {prop: ["-".join(picture) for picture in group] for prop, group in PROPS.items()},
        "sink_masks": [draw_sinking_mask(number, trim) for number, trim in enumerate(SINKING_TRIMS)],
        "pictures": pictures,
    })


if __name__ == "__main__":
    main()
