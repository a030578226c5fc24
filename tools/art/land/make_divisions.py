#!/usr/bin/python3
"""Draws the division pictures of the unit detail window into assets/art/divisions.

Needs python3-numpy, python3-scipy and python3-shapely.
"""
import math
from multiprocessing import Pool
from random import Random

import troops  # first: it puts the shared drawing code on the path
from figure import POSES, soldier
from formations import FORMATIONS
from make_land import LIVERIES, MODELS
from solids import View, draw, livery
from drawing import ART, disc, ellipse, line, linear, mix, placed, polygon, stroke, write_index, write_svg
import props
from make_effects import parachute

FOLDER = ART / "divisions"
WIDTH, HEIGHT, HORIZON = 480, 320, 196
EQUIPMENT = {**MODELS, "horse": lambda: troops.horse("#7a5234")}
FLYING = ("huey", "mi8")

# fmt: off
#               high sky   low sky    far hills  ground    relief  what grows there
COUNTRIES = {
    "hills":   ("#8fa9b3", "#e0dcc2", "#7d8c88", "#96936a", 85, props.pine),
    "winter":  ("#8b9aa8", "#dcdcd6", "#8e9cab", "#dbe1e4", 95, props.pine),
    "plain":   ("#92adb8", "#e6dfc0", "#93a094", "#a5a06c", 20, props.broadleaf),
    "paddies": ("#9ab4b4", "#ebe2bd", "#84998c", "#8b9f66", 55, props.palm),
    "jungle":  ("#a3b8a8", "#e2e2bc", "#6f8c78", "#7f8c58", 70, props.canopy),
    "beach":   ("#86abbd", "#e8e4cc", "#8a9fa0", "#cfc196", 30, None),
    "dusk":    ("#4d5b72", "#dfae7a", "#66687a", "#73724f", 70, props.broadleaf),
    "drop":    ("#7fa2b8", "#e2e0c8", "#8b9c96", "#989c68", 28, props.broadleaf),
}
# fmt: on


def band(top, bottom, fill, opacity=None):
    return polygon([(0, top), (WIDTH, top), (WIDTH, bottom), (0, bottom)], fill, opacity)


def ridge(random, relief, colour):
    phases = [random.uniform(0, math.tau) for _ in range(3)]
    crest = [
        (
            x,
            HORIZON
            - relief
            * (
                0.3
                + sum(
                    weight * (1 - abs(math.sin(x / span + phase)))
                    for weight, span, phase in zip((0.6, 0.22, 0.07), (95, 37, 13), phases)
                )
            ),
        )
        for x in range(0, WIDTH + 1, 6)
    ]
    return polygon([(0, HORIZON + 1), *crest, (WIDTH, HORIZON + 1)], colour)


def cloud(random):
    x, y = random.uniform(90, WIDTH - 90), random.uniform(22, 95)
    return "".join(
        ellipse(x + random.uniform(-35, 35), y + 4 * i, random.uniform(25, 52), 5, "#f6f1de", 0.22) for i in range(3)
    )


def ground_cover(country, random, plant, look):
    if country == "beach":
        return [
            band(HORIZON - 4, 240, "#5d8c96"),
            band(222, 242, "#86b1aa"),
            stroke("M0 241q60 6 120 0t120 0 120 1 120 -1", "#f2f2e6", 4),
            *(
                line([(x, y), (x + 34, y)], "#e4eee8", 1, 0.5)
                for x, y in ((random.uniform(0, 440), random.uniform(198, 234)) for _ in range(16))
            ),
        ]
    flooded = [band(y, y + depth, "#b5c6b4", 0.8) for y, depth in ((207, 5), (217, 9), (233, 13))] * (
        country == "paddies"
    )
    scale, plants = 1 if plant is props.canopy else 1.4, []
    # The first part of a plant is its shadow as seen from above, which is wrong at eye level.
    for i in range(16 if plant is props.canopy else 11):
        plants.append(
            placed(
                plant(look, random)[1:],
                random.uniform(32, WIDTH - 44),
                HORIZON + 2 + i * 0.6,
                scale * random.uniform(0.8, 1.3),
            )
        )
    if country == "jungle":
        plants += [
            placed(props.palm(look, random)[1:], x, HORIZON + 16, random.uniform(2.6, 3.6)) for x in (62, 335, 410)
        ]
    return flooded + plants


def scenery(country, random):
    high, low, far, ground, relief, plant = COUNTRIES[country]
    look = props.Look(country == "winter", False)
    gradients = [
        linear("sky", (0, 0), (0, HORIZON), (0, high, 1), (0.85, low, 1)),
        linear(
            "ground", (0, HORIZON), (0, HEIGHT), (0, mix(ground, low, 0.3), 1), (1, mix(ground, "#2c3020", 0.22), 1)
        ),
    ]
    parts = [
        band(0, HORIZON + 1, "url(#sky)"),
        disc(410, 112, 22, "#f7dca2") * (country == "dusk"),
        *(cloud(random) for _ in range(4)),
        ridge(random, relief, mix(far, low, 0.45)),
        ridge(random, relief * 0.55, far),
        band(HORIZON, HEIGHT, "url(#ground)"),
        *ground_cover(country, random, plant, look),
    ]
    for _ in range(20):
        x, y = random.uniform(20, WIDTH - 20), random.uniform(252, HEIGHT - 4)
        parts.append(placed(props.tuft(look, random), x, y, (y - 190) / 45))
    if country == "drop":
        parts += [placed(parachute(), 40 + i * 68, random.uniform(40, 125), random.uniform(0.3, 0.7)) for i in range(7)]
    return parts, gradients


def equipment(formation, left, right, foot, tallest):
    """The formation's vehicle, as large as fits between two verticals, standing on `foot`."""
    model, palette = EQUIPMENT[formation.equipment.lstrip("+")](), livery(*LIVERIES[formation.livery])
    corners = [View(30, 11, 1).project(piece.points) for piece in model]
    (x0, y0), (x1, y1) = ([pick(pick(points[:, i]) for points in corners) for i in (0, 1)] for pick in (min, max))
    scale = min((right - left) / (x1 - x0), tallest / (y1 - y0))
    parts, _ = draw(model, View(30, 11, scale), palette, 1.0, shadow=formation.equipment.lstrip("+") not in FLYING)
    return placed(parts, (left + right - (x0 + x1) * scale) / 2, foot - y1 * scale)


def man(formation, pose, x, foot, scale):
    return placed(soldier(formation.dress, pose), x, foot - 286 * scale, scale)


def subject(formation, random):
    poses = random.sample(list(POSES), 3)
    if not formation.equipment:
        return [
            man(formation, poses[2], 392, 268, 0.52),
            man(formation, poses[1], 292, 286, 0.7),
            man(formation, poses[0], 135, 309, 1.03),
        ]
    if formation.equipment.startswith("+"):
        foot = 170 if formation.equipment[1:] in FLYING else 284
        return [equipment(formation, 160, 466, foot, 185), man(formation, poses[0], 82, 309, 1.03)]
    return [equipment(formation, 62, 466, 288, 225), man(formation, "at_ease", 50, 310, 0.6)]


def write_picture(formation):
    random, name = Random(formation.index), f"division_{formation.index:03}.svg"
    background, gradients = scenery(formation.country, random)
    write_svg(FOLDER / name, (0, 0, WIDTH, HEIGHT), background + subject(formation, random), gradients)
    return {"index": formation.index, "file": name, "shows": formation.title}


def main():
    with Pool(4) as pool:
        write_index(FOLDER, {"pixelSize": [WIDTH, HEIGHT], "pictures": pool.map(write_picture, FORMATIONS, 1)})


if __name__ == "__main__":
    main()
