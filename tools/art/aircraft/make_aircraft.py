#!/usr/bin/python3
"""Draws assets/art/aircraft from the plans in airframes/ and the liveries that rows.txt gives each type.

Needs python3-numpy, python3-scipy and python3-shapely.
"""

import sys
from multiprocessing import Pool
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

from drafting.drawing import WHITE, Drawing, Frame, oval, polygon, ring, write_index
from drafting.plans import read_plans, read_table
from liveries import MARKINGS, SCHEMES
from painter import Painter

OUTPUT = HERE.parents[2] / "assets/art/aircraft"
PLANS = read_plans(HERE / "airframes")
ROTOR_FILE = "rotor.svg"


def scene_length(metres):
    """An 11 m fighter is one unit long. Larger types grow more slowly than life, so that a bomber fits the scene."""
    return (metres / 11) ** 0.6


def draw_picture(livery):
    airframe, nation, scheme = livery
    plan, name = PLANS[airframe], "-".join(livery)
    length = scene_length(plan.metres)
    painter = Painter(plan, SCHEMES[scheme], MARKINGS[nation], pen=0.3 / length ** 0.6)
    drawing, body = painter.paint(), painter.fuselage
    frame = Frame([drawing], length / 100)
    entry = {"right": f"{name}-right.svg", "left": f"{name}-left.svg", "size": frame.size()}
    frame.write(OUTPUT / entry["right"], drawing)
    frame.write(OUTPUT / entry["left"], drawing, mirrored=True)
    for key, x in (("nose", body.start), ("exhaust", body.end)):
        entry[key] = frame.anchor(painter.view(x, 0, body.at(x)[0]))
    rotors = [{"file": ROTOR_FILE, "at": frame.anchor(painter.view(x, 0, z)),
               "diameter": round(2 * radius * frame.scale, 3), "squash": painter.view.depth}
              for x, z, radius, _ in (clause.numbers for clause in plan.all("rotor"))]
    return name, entry | {"engine": painter.engine, "upright": bool(rotors), "rotors": rotors}


def draw_rotor_blur():
    drawing = Drawing(pen=0.01)
    rim = ring(0, 0, 50, steps=72)
    drawing.fill(oval(0, 0, 50), WHITE, 0.03)
    for start in range(0, 72, 18):
        for sweep in (1, 3, 6):
            drawing.fill(polygon([(0, 0)] + rim[start:start + sweep + 1]), "#24272a", 0.14)
    Frame([drawing], 0.01).write(OUTPUT / ROTOR_FILE, drawing)


def main():
    rows = [(int(row), name, tuple(livery)) for row, name, *livery in read_table(HERE / "rows.txt")]
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for stale in OUTPUT.glob("*.svg"):
        stale.unlink()
    with Pool() as pool:
        pictures = dict(pool.map(draw_picture, sorted({livery for _, _, livery in rows})))
    draw_rotor_blur()
    listed = [{"row": row, "name": name, "picture": "-".join(livery)} for row, name, livery in rows]
    write_index(OUTPUT / "index.json", {"rows": listed, "pictures": pictures})


if __name__ == "__main__":
    main()
