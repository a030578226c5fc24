#!/usr/bin/python3
"""Draws assets/art/ships from the plans in hulls/, in the paint of the navy that rows.txt gives each class.

Needs python3-numpy, python3-scipy and python3-shapely.
"""

import math
import sys
from multiprocessing import Pool
from pathlib import Path

from shapely.geometry import box

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

from builder import build_ship
from drafting.drawing import Drawing, Frame, darker, oval, write_index
from drafting.plans import read_plans, read_table
from fittings import OFF_WHITE
from navies import NAVIES
from shipwright import view

OUTPUT = HERE.parents[2] / "assets/art/ships"
PLANS = read_plans(HERE / "hulls")
CIWS_FILE = "ciws.svg"

PROPS = {
    "allied_landing": (("lst", "us"), ("lcu", "us"), ("lcvp", "us")),
    "axis_landing": (("landing-ship", "ussr"), ("lcvp", "army"), ("junk", "timber")),
    "allied_shipping": (("liberty", "us"), ("freighter", "merchant"), ("tanker", "merchant")),
    "axis_shipping": (("freighter", "tramp"), ("coaster", "tramp"), ("junk", "timber")),
}

# How steeply the water lies across the hull in each mask: down by one end, by the other, or on an even keel.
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
        level = 100 - 2.5 * step if step < 40 else -15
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
